# The frame of a check of planted slips, sourced by tests/typing_check.sh
# and tests/spelling_check.sh: a texts file (lines as morlin-bench --texts
# writes them) that passes its tool as it stands, and cases that each plant
# one slip in a copy of it and expect the tool to fail and name it.
#
#   source tests/planted_checks.sh TOOL FIXTURE
#   check NAME SED_EXPRESSION STATUS EXPECTED ...
#   finish
#
# TOOL is a script of tools/ run as `bash TOOL --texts FILE`.
set -uo pipefail

planted_tool=$1
planted_fixture=$2
planted_scratch=$(mktemp -d)
trap 'rm -rf "$planted_scratch"' EXIT
planted_failures=0

# check NAME SED_EXPRESSION STATUS EXPECTED: the fixture changed by the sed
# expression ("" for none) must make the tool exit with STATUS and print a
# line matching EXPECTED.  An edit that changes nothing in the fixture is a
# failure of the case itself, so that a case never passes by not planting.
check() {
  local name=$1 edit=$2 want=$3 expected=$4 status
  local texts=$planted_scratch/texts.txt out=$planted_scratch/out.txt
  if [ -n "$edit" ]; then
    sed "$edit" "$planted_fixture" > "$texts"
    if cmp -s "$planted_fixture" "$texts"; then
      echo "FAIL $name: the edit '$edit' changed nothing in the fixture"
      planted_failures=$((planted_failures + 1))
      return
    fi
  else
    cp "$planted_fixture" "$texts"
  fi
  bash "$planted_tool" --texts "$texts" > "$out" 2>&1
  status=$?
  if [ "$status" -ne "$want" ] || ! grep -Eq -- "$expected" "$out"; then
    echo "FAIL $name: exit $status (want $want), output:"
    sed 's/^/  /' "$out"
    planted_failures=$((planted_failures + 1))
  else
    echo "ok   $name"
  fi
}

# finish: the script's status, 0 when every case held.
finish() {
  [ "$planted_failures" -eq 0 ]
}
