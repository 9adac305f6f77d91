#!/usr/bin/env bash
# Checks the layering of the sources: a folder includes only folders listed before it, and the
# pure files (all of core, and the logic files named below) reach no Qt Widgets header, directly
# or through the project's own headers, so their tests run without widgets.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(core grid editing lists dialogs report print app)
# Logic files outside core; a new pure file of a layer is added here.
pure_patterns=(
    'grid/editmodel.*' 'grid/numtext.*' 'grid/columnrules.*' 'grid/keys.h'
    'editing/sheetediting.*' 'editing/rows.*' 'editing/*messages.h'
    'lists/listfiles.*' 'lists/pickerload.*' 'lists/*messages.h'
    'dialogs/breaklines.*' 'dialogs/calenderrules.*' 'dialogs/helptopics.*' 'dialogs/gide.*'
    'dialogs/helpcommands.*' 'dialogs/options.*' 'dialogs/optioncommands.*' 'dialogs/installrules.*'
    'dialogs/*messages.h'
    'report/*messages.h' 'report/wqtypes.h'
)
widgets_dir="$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)/QtWidgets"
failed=0

rank() {
    local i
    for i in "${!layers[@]}"; do
        [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

project_includes() { sed -n 's/^#include "\([a-z]*\/[^"]*\)".*/\1/p' "$1"; }

# The first Qt Widgets header a file reaches, directly or through the project's headers.
declare -A reach
widget_reach() {
    local f=$1 header included found
    if [ -n "${reach[$f]+set}" ]; then
        echo "${reach[$f]}"
        return
    fi
    reach[$f]=""
    found=""
    while read -r header; do
        [ -e "$widgets_dir/$header" ] && { found="<$header>"; break; }
    done < <(sed -n 's/^#include <\(Q[A-Za-z]*\)>.*/\1/p' "$f")
    if [ -z "$found" ]; then
        while read -r included; do
            [ -f "$included" ] || continue
            found=$(widget_reach "$included")
            [ -n "$found" ] && { found="$included → $found"; break; }
        done < <(project_includes "$f")
    fi
    reach[$f]=$found
    echo "$found"
}

for layer in "${layers[@]}"; do
    own=$(rank "$layer")
    for f in $(git ls-files "$layer/*.cpp" "$layer/*.h"); do
        while read -r included; do
            if [ "$(rank "${included%%/*}")" -gt "$own" ]; then
                echo "$f includes $included from a folder above it"
                failed=1
            fi
        done < <(project_includes "$f")
    done
done

for f in $(git ls-files 'core/*.cpp' 'core/*.h' "${pure_patterns[@]}"); do
    found=$(widget_reach "$f")
    if [ -n "$found" ]; then
        echo "$f is a pure file but reaches a widget header: $found"
        failed=1
    fi
done

[ "$failed" -eq 0 ] && echo "layers: every include goes down; the pure files reach no widget header"
exit "$failed"
