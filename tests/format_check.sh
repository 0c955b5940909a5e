#!/usr/bin/env bash
# tools/format.sh on a scratch tree of its own (a git checkout holding the
# script, the root's .clang-format, a formatted source and a README with a
# whole illustration): --check passes on it; each fault planted in it makes
# --check exit 1 and name the file, and once formatted (tools/format.sh)
# --check passes again.  The plants: a source whose lines clang-format lays
# out otherwise, and the README's example with a trailing comment out of
# its column.
#
#   bash tests/format_check.sh
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# A fresh scratch tree in $scratch/tree, every file tracked by git.
make_tree() {
  local tree=$scratch/tree
  rm -rf "$tree"
  mkdir -p "$tree/tools" "$tree/kit"
  cp "$root/tools/format.sh" "$tree/tools/"
  cp "$root/.clang-format" "$tree/"
  printf '%s\n' '// A formatted source.' 'int Twice(int x) { return 2 * x; }' > "$tree/kit/twice.cpp"
  {
    printf '%s\n' '# A project' '' 'A whole illustration:' ''
    printf '    %s\n' '// 1.16: an example.' 'namespace {' '' 'constexpr int A = 1;    // a point' \
      'constexpr int Bee = 2;  // another' '' '}  // namespace'
    printf '%s\n' '' 'The end.'
  } > "$tree/README.md"
  sed -i 's/^ *$//' "$tree/README.md"  # blank lines of the example hold no blanks
  git -C "$tree" init -q
  git -C "$tree" add -A
}

# run NAME STATUS PATTERN [ARG]: format.sh [ARG] in the tree exits with
# STATUS and prints a line matching PATTERN.
run() {
  local name=$1 want=$2 pattern=$3 status out
  shift 3
  out=$(bash "$scratch/tree/tools/format.sh" "$@" 2>&1)
  status=$?
  [ "$status" -eq "$want" ] || fail "$name: exit status $status, not $want; it printed: $out"
  grep -qE -- "$pattern" <<<"$out" || fail "$name: no line matches '$pattern'; it printed: $out"
}

# The tree as made is formatted.
make_tree
run "a formatted tree" 0 "every file is formatted" --check

# plant NAME FILE SED_EXPRESSION LISTED: the edit of FILE makes --check name
# LISTED (only it); formatting mends it, and --check then passes.
plant() {
  local name=$1 file=$2 edit=$3 listed=$4
  make_tree
  cp "$scratch/tree/$file" "$scratch/before"
  sed -i "$edit" "$scratch/tree/$file"
  if cmp -s "$scratch/before" "$scratch/tree/$file"; then
    fail "$name: the edit '$edit' changed nothing"
    return
  fi
  run "$name, checked" 1 "^  $listed\$" --check
  run "$name, checked" 1 "1 file\\(s\\) not formatted" --check
  run "$name, formatted" 0 "" 
  run "$name, checked once formatted" 0 "every file is formatted" --check
  cmp -s "$scratch/before" "$scratch/tree/$file" || fail "$name: formatting did not give back the formatted file"
}

plant "an unformatted source" kit/twice.cpp 's/return 2 \* x;/return 2*x;/' kit/twice.cpp
plant "the README's example out of its layout" README.md 's|= 1;    // a point|= 1;  // a point|' README.md

if [ "$failures" -gt 0 ]; then
  echo "format_check: $failures failure(s)"
  exit 1
fi
echo "format_check: every case passed"
