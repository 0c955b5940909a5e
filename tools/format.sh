#!/usr/bin/env bash
# Formats the project's C++ sources and headers with clang-format and the
# style of the root .clang-format.
#
#   bash tools/format.sh           formats every file in place
#   bash tools/format.sh --check   formats nothing; lists the files that are
#                                  not formatted and exits 1 if there are any
#
# The files are those git tracks under kit/, platform/, browser/, chapters/,
# hallor/, resources/, tests/ and tools/ (*.cpp, *.cc, *.c, *.h, *.hpp);
# outside a git checkout, the same folders are searched.  Build folders are
# never looked at.  The README's whole illustration (the indented block that
# begins "    // C.I: ...", which the build compiles as a chapter file) is one
# more: --check lists README.md when the example is not laid out as
# clang-format lays out a chapter file, and formatting lays it out so.
# The tree is formatted by clang-format 14 (Debian 12's
# clang-format package); another version may lay some lines out otherwise.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

mode=format
case "${1:-}" in
  "") ;;
  --check) mode=check ;;
  *)
    echo "usage: bash tools/format.sh [--check]" >&2
    exit 2
    ;;
esac

clang_format=
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1; then
    clang_format=$(command -v "$candidate")
    break
  fi
done
if [ -z "$clang_format" ]; then
  echo "format: clang-format is not installed (neither clang-format-14 nor clang-format is on PATH);" >&2
  echo "format: install it with 'sudo apt-get install clang-format' or 'bash tools/setup.sh'" >&2
  exit 2
fi
version=$("$clang_format" --version)
if ! [[ $version =~ version\ 14\. ]]; then
  echo "format: warning: the tree is formatted by clang-format 14; $clang_format is: $version" >&2
fi

folders=(kit platform browser chapters hallor resources tests tools)
patterns=()
for folder in "${folders[@]}"; do
  for ext in cpp cc c h hpp; do patterns+=("$folder/*.$ext"); done
done
list=$(mktemp)
trap 'rm -f "$list"' EXIT
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- "${patterns[@]}" >"$list"
else
  existing=()
  for folder in "${folders[@]}"; do [ -d "$folder" ] && existing+=("$folder"); done
  find "${existing[@]}" -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.h' -o -name '*.hpp' \) \
    -print0 | sort -z >"$list"
fi

jobs=$(nproc 2>/dev/null || echo 4)

# Prints, NUL-separated, the files of the list in $1 that clang-format would
# change: a file is formatted when clang-format leaves it as it is.
unformatted() {
  xargs -0 -r -n 32 -P "$jobs" sh -c '
    cf=$1
    shift
    for f; do "$cf" --style=file "$f" | cmp -s - "$f" || printf "%s\0" "$f"; done
  ' sh "$clang_format" <"$1"
}

left=$(mktemp)
example=$(mktemp)
trap 'rm -f "$list" "$left" "$example" "$example.formatted"' EXIT

# The README's example: its first and last line, and its code without the
# four blanks of the README's indentation, into $example; the block runs as
# tests/examples/extract.cpp takes it out, from its head comment over
# indented and blank lines, without the blank lines that end it.
readme_lines=
if [ -f README.md ]; then
  readme_lines=$(awk '
    !found && /^    \/\/ [0-9]+\.[0-9]+:/ { found = 1; first = NR }
    found && !done { if ($0 ~ /^    / || $0 ~ /^[ \t]*$/) { if ($0 !~ /^[ \t]*$/) last = NR } else done = 1 }
    END { if (found) print first, last }' README.md)
fi
if [ -n "$readme_lines" ]; then
  read -r readme_first readme_last <<<"$readme_lines"
  sed -n "${readme_first},${readme_last}p" README.md | sed 's/^    //; s/^[ \t]*$//' >"$example"
  # Laid out as a chapter file: the style that .clang-format gives there.
  "$clang_format" --style=file --assume-filename="$root/chapters/readme_example.cpp" <"$example" >"$example.formatted"
fi
# Whether the README's example is laid out as clang-format lays it out.
readme_formatted() { [ -z "$readme_lines" ] || cmp -s "$example" "$example.formatted"; }

if [ "$mode" = format ]; then
  if ! readme_formatted; then
    # The formatted example in place of the old one, indented again.
    {
      head -n "$((readme_first - 1))" README.md
      sed 's/^./    &/' "$example.formatted"
      tail -n "+$((readme_last + 1))" README.md
    } >"$example.readme"
    cat "$example.readme" >README.md
    rm -f "$example.readme"
  fi
  # clang-format settles some lines only on a second pass, so the files it
  # still changes are formatted again.
  for pass in 1 2 3; do
    xargs -0 -r -n 32 -P "$jobs" "$clang_format" -i --style=file <"$list"
    unformatted "$list" >"$left"
    [ -s "$left" ] || exit 0
    cp "$left" "$list"
  done
  echo "format: clang-format does not settle on these files:" >&2
  tr '\0' '\n' <"$left" | sed 's/^/  /' >&2
  exit 1
fi

unformatted "$list" | sort -z >"$left"
readme_formatted || printf 'README.md\0' >>"$left"
if [ -s "$left" ]; then
  count=$(tr -cd '\0' <"$left" | wc -c)
  echo "format: $count file(s) not formatted by .clang-format:"
  tr '\0' '\n' <"$left" | sed 's/^/  /'
  echo "format: mend them with: bash tools/format.sh   (then review and commit the result)"
  exit 1
fi
echo "format: every file is formatted"
