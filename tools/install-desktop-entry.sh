#!/usr/bin/env bash
# Puts the program into the desktop's menu: writes the desktop entry for the program installed in
# PROGRAM_DIR into the user's applications folder and the program's icon into the user's icon folder.
# Usage: tools/install-desktop-entry.sh PROGRAM_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM_DIR" >&2; exit 2; }
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
program="$(cd "$1" && pwd)/cashbook"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
apps_dir="$data_home/applications"
icon_dir="$data_home/icons/hicolor/scalable/apps"

# A desktop entry's strings escape the backslash; Exec also quotes the path and escapes ", `, $, \
# inside the quotes and doubles %, so any folder name starts the program it names.
string_value() { printf '%s' "$1" | sed -e 's/\\/\\\\/g'; }
exec_value() {
    local quoted
    quoted="$(printf '%s' "$1" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g')"
    string_value "\"$quoted\""
}

exec_line="Exec=$(exec_value "$program")"
try_exec_line="TryExec=$(string_value "$program")"
mkdir -p "$apps_dir" "$icon_dir"
entry="$apps_dir/cashbook.desktop"
# The entry is written whole and then moved into place, so the menu never reads half a file.
EXEC_LINE="$exec_line" TRY_EXEC_LINE="$try_exec_line" awk '
    /^Exec=/ { print ENVIRON["EXEC_LINE"]; next }
    /^TryExec=/ { print ENVIRON["TRY_EXEC_LINE"]; next }
    { print }
' "$source_dir/app/cashbook.desktop" >"$entry.tmp"
mv "$entry.tmp" "$entry"
cp "$source_dir/app/icons/cashbook.svg" "$icon_dir/cashbook.svg"
