#!/usr/bin/env bash
# The page-lines check against a small texts file (tests/page_lines/texts.txt,
# three pictures as morlin-bench --texts writes them at 800x600): 9.2's
# line with a raised Σ and 4.8's two columns pass; 6.8's page with the
# names h₁, h₂ set at a fixed x far after "прямой" and "прямыми" holds two
# holes, which the check names; a name moved onto the word before it is an
# overlap, and a line moved past the client's edge is a word outside it.
#
#   bash tests/page_lines_check.sh BUILD_DIR
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
checker=$1/bin/page-lines
fixture=$root/tests/page_lines/texts.txt
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# check NAME SED_EXPRESSION PATTERN...: the fixture changed by the sed
# expression ("" for none) must fail the check, and its faults must be
# exactly the lines matching the patterns, in order.
check() {
  local name=$1 edit=$2
  shift 2
  sed "$edit" "$fixture" > "$scratch/texts.txt"
  if [ -n "$edit" ] && cmp -s "$fixture" "$scratch/texts.txt"; then
    echo "FAIL $name: the edit '$edit' changed nothing in the fixture"
    failures=$((failures + 1))
    return
  fi
  "$checker" "$scratch/texts.txt" 800x600 > "$scratch/out.txt"
  local status=$?
  grep -v '^page-lines: ' "$scratch/out.txt" > "$scratch/faults.txt"
  local ok=true i=1
  [ "$status" -eq 1 ] || ok=false
  [ "$(wc -l < "$scratch/faults.txt")" -eq $# ] || ok=false
  for pattern in "$@"; do
    sed -n "${i}p" "$scratch/faults.txt" | grep -q -- "$pattern" || ok=false
    i=$((i + 1))
  done
  if $ok; then
    echo "ok $name"
  else
    echo "FAIL $name (exit $status, expected 1 with $# faults matching: $*):"
    cat "$scratch/out.txt"
    failures=$((failures + 1))
  fi
}

check "holes after fixed-x names" "" \
  "^6\.8-1: hole: 'прямой' and 'h' " "^6\.8-1: hole: 'прямыми' and 'h' "
check "a comma on the word before it" \
  's/^\(6\.8-1\tpage\t\)702\(\t113\t.*: \.\)$/\1688\2/' \
  "^6\.8-1: overlap: 'h' and '\.'" "^6\.8-1: hole: 'прямой' and 'h' " "^6\.8-1: hole: 'прямыми' and 'h' "
check "a line past the client's edge" \
  's/^\(9\.2-0\tpage\t\)418\(\t120\t\)/\1600\2/' \
  "^9\.2-0: outside the client: 'образующим.'" \
  "^6\.8-1: hole: 'прямой' and 'h' " "^6\.8-1: hole: 'прямыми' and 'h' "

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
