#!/usr/bin/env bash
# Looks for drawing at page words in every picture the record's walk draws,
# at 800x600 and 1384x1038 (or the sizes given): morlin-bench walks once
# with the text pages shown and writes the page texts each picture shows
# (--page-words), then again with the pages hidden and names every page text
# that the same picture's drawing comes near (--hidden-pages): a pixel the
# drawing alone does not leave white within one pixel of the ink box of one
# of the text's words (each blank-separated run, as its font inks it).  A
# line between two page lines or between two words, a pixel clear of the
# box, passes; a line through a letter or touching one, a fill under a word
# or a word printed over a line does not.
#
#   bash tools/page_ink.sh BUILD_DIR [--known FILE] [SIZE ...]
#
# A SIZE is WxH, or commit-K (K 1 to 4): the K-th of the four sizes the
# source tree's commit draws (tools/page_sizes.sh), named in the output.
#
# Prints every fault, "SIZE NAME: drawing on "TEXT" at X Y: ...", and exits
# 1 when there is one.  With --known, a fault whose item and text FILE
# names (as "SIZE ITEM: drawing on "TEXT" at X Y", the fault's line without
# its step and its pixels; lines starting with # are comments) passes in
# every picture of its item at that size only; any other fails, and so
# does a known one that is no longer found, so that the list is kept true.
# At a size other than the twelve fixed ones (a drawn one, one of the
# sweep's) only a line "any ITEM: drawing on "TEXT"" passes, in every
# picture of its item wherever the text then stands.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: page_ink.sh BUILD_DIR [--known FILE] [SIZE ...]" >&2; exit 2; }
bin=$1/bin
shift
known=
if [ "${1:-}" = --known ]; then
  [ $# -ge 2 ] || { echo "page_ink: --known needs a file" >&2; exit 2; }
  known=$2
  [ -r "$known" ] || { echo "page_ink: cannot read $known" >&2; exit 2; }
  shift 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fixed=($(bash "$here/page_sizes.sh" fixed))
sizes=()
for size in "$@"; do
  if [[ $size =~ ^commit-([1-4])$ ]]; then
    drawn=$(bash "$here/page_sizes.sh" drawn "${BASH_REMATCH[1]}")
    echo "page_ink: $size is $drawn, drawn from commit $(bash "$here/page_sizes.sh" commit | cut -c1-12)"
    size=$drawn
  fi
  [[ $size =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "page_ink: '$size' is no size (WxH or commit-1 to commit-4)" >&2; exit 2; }
  sizes+=("$size")
done
[ ${#sizes[@]} -gt 0 ] || sizes=(800x600 1384x1038)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for size in "${sizes[@]}"; do
  if ! "$bin/morlin-bench" --size "$size" --record /dev/null --page-words "$work/words" > /dev/null; then
    echo "page_ink: the walk with the pages shown failed at $size" >&2
    exit 1
  fi
  if ! "$bin/morlin-bench" --size "$size" --record /dev/null --hidden-pages "$work/words" "$work/faults" > /dev/null; then
    echo "page_ink: the walk with the pages hidden failed at $size" >&2
    exit 1
  fi
  echo "page_ink: $size: $(wc -l < "$work/words") page texts on $(cut -f1 "$work/words" | sort -u | wc -l) pictures"
  if [ -z "$known" ]; then
    if [ -s "$work/faults" ]; then
      sed "s/^/$size /" "$work/faults"
      status=1
    fi
    continue
  fi
  # Each fault as the known list names it: its size, item, text and place.
  sed -E "s/^([0-9]+\.[0-9]+)-[0-9]+: (drawing on \".*\" at -?[0-9]+ -?[0-9]+): .*/$size \1: \2/" "$work/faults" |
    LC_ALL=C sort -u > "$work/found"
  if printf '%s\n' "${fixed[@]}" | grep -qx "$size"; then
    # A fixed size: its own lines, each of which must still be found.
    grep -v -e '^#' -e '^[[:space:]]*$' "$known" | awk -v size="$size" '$1 == size' | LC_ALL=C sort -u > "$work/expected"
    new=$(LC_ALL=C comm -13 "$work/expected" "$work/found")
    gone=$(LC_ALL=C comm -23 "$work/expected" "$work/found")
  else
    # Any other size: only the "any ITEM: drawing on "TEXT"" lines pass, by
    # item and text wherever the text stands at that size.
    new=$(awk -v list="$known" -v size="$size" '
      BEGIN { while ((getline line < list) > 0) if (line ~ /^any /) reading[++n] = size " " substr(line, 5) " at " }
      { for (i = 1; i <= n; i++) if (index($0, reading[i]) == 1) next; print }' "$work/found")
    gone=
  fi
  if [ -n "$new" ]; then
    while IFS= read -r fault; do
      echo "page_ink: a new fault: $fault"
      key=${fault#"$size "}
      item=${key%%:*}
      text=${key#*: }
      grep -F -- "$text" "$work/faults" | grep "^$item-" | sed "s/^/$size /"
    done <<< "$new"
    status=1
  fi
  if [ -n "$gone" ]; then
    printf '%s\n' "$gone" | sed 's/^/page_ink: a known fault no longer found (take it off the list): /'
    status=1
  fi
done
exit $status
