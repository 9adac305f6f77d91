#!/usr/bin/env bash
# The desktop entry as ./run installs it: valid for the freedesktop validator, starting the program
# in its folder whatever the folder is called, with the program's icon beside it.
set -uo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop-file-validate "$source_dir/app/cashbook.desktop" || fail "the entry in the source tree is not valid"

# folder name | the Exec and TryExec lines expected in the installed entry (after the temp folder)
cases=(
    'cashbook|Exec="TMP/cashbook/cashbook"|TryExec=TMP/cashbook/cashbook'
    '現金 出納帳|Exec="TMP/現金 出納帳/cashbook"|TryExec=TMP/現金 出納帳/cashbook'
    'a"b$c`d|Exec="TMP/a\\"b\\$c\\`d/cashbook"|TryExec=TMP/a"b$c`d/cashbook'
    'back\slash 100%|Exec="TMP/back\\\\slash 100%%/cashbook"|TryExec=TMP/back\\slash 100%/cashbook'
)
for case in "${cases[@]}"; do
    IFS='|' read -r folder want_exec want_try <<<"$case"
    home="$tmp/home-${#folder}"
    mkdir -p "$tmp/$folder"
    if ! XDG_DATA_HOME="$home" "$source_dir/tools/install-desktop-entry.sh" "$tmp/$folder"; then
        fail "[$folder] the installer failed"
        continue
    fi
    entry="$home/applications/cashbook.desktop"
    desktop-file-validate "$entry" || fail "[$folder] the installed entry is not valid"
    got_exec="$(grep '^Exec=' "$entry")"
    got_try="$(grep '^TryExec=' "$entry")"
    [ "$got_exec" = "${want_exec//TMP/$tmp}" ] || fail "[$folder] $got_exec, expected ${want_exec//TMP/$tmp}"
    [ "$got_try" = "${want_try//TMP/$tmp}" ] || fail "[$folder] $got_try, expected ${want_try//TMP/$tmp}"
    grep -q '^Name\[ja\]=現金出納帳$' "$entry" || fail "[$folder] the Japanese name is missing"
    grep -q '^Icon=cashbook$' "$entry" || fail "[$folder] the icon name is missing"
    cmp -s "$source_dir/app/icons/cashbook.svg" "$home/icons/hicolor/scalable/apps/cashbook.svg" ||
        fail "[$folder] the icon was not installed"
done

[ "$failures" -eq 0 ] && echo "desktop entry: all cases passed"
exit $((failures > 0))
