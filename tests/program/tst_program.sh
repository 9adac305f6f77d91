#!/usr/bin/env bash
# The program as it is installed: the executable and the window's library beside it.
#   tst_program.sh BUILD_DIR SOURCE_DIR
# A csv conversion starts without the widget and printing libraries; the window's library is found
# in the program's folder wherever that is (a PDF conversion runs in it); a missing library is
# reported and fails.
set -uo pipefail
build_dir="$1"
source_dir="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export QT_QPA_PLATFORM=offscreen CASHBOOK_DATA_DIR="$tmp/data" ASAN_OPTIONS=detect_leaks=0

program="$tmp/現金 出納帳/cashbook"
mkdir -p "$(dirname "$program")" "$tmp/data" "$tmp/out"
cp "$build_dir/cashbook" "$build_dir/libcashbook_window.so" "$(dirname "$program")/"
book="$tmp/book.csv"
cp "$source_dir/dist/令和１(年締用).csv" "$book"

needed="$(readelf -d "$program" | grep NEEDED)"
if grep -q -E 'Widgets|PrintSupport' <<<"$needed"; then
    fail "the program itself needs the widget or printing libraries: $needed"
fi

"$program" --convert-to csv "$book" --outdir "$tmp/out" 2>"$tmp/csv.err" || fail "csv conversion: $(cat "$tmp/csv.err")"
[ -s "$tmp/out/book.csv" ] || fail "csv conversion wrote nothing"

"$program" --convert-to pdf "$book" --outdir "$tmp/out" 2>"$tmp/pdf.err" || fail "pdf conversion: $(cat "$tmp/pdf.err")"
[ -s "$tmp/out/book.pdf" ] || fail "pdf conversion wrote nothing"

rm "$(dirname "$program")/libcashbook_window.so"
if "$program" --convert-to pdf "$book" --outdir "$tmp/out" 2>"$tmp/missing.err"; then
    fail "a missing window library was not reported as a failure"
fi
grep -q 'cashbook_window' "$tmp/missing.err" || fail "the message does not name the window library: $(cat "$tmp/missing.err")"

[ "$failures" -eq 0 ] && echo "PASS: the program and its window library"
exit $((failures > 0))
