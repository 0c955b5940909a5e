#!/usr/bin/env bash
# Looks for drawing on page text in every picture the record's walk draws,
# at 800x600 and 1384x1038 (or the sizes given): morlin-bench walks once
# with the text pages shown and writes the page texts each picture shows
# (--page-words), then again with the pages hidden and names every page text
# whose letters the same picture's drawing covers (--hidden-pages): a pixel
# of the text's letters, as its font inks them, that the drawing alone does
# not leave white.  A line between two page lines or between two words
# passes; a line through a letter, a fill under a word or a word printed
# over a line does not.
#
#   bash tools/page_ink.sh BUILD_DIR [SIZE ...]
#
# Prints every fault, "SIZE NAME: drawing on ...", and exits 1 when there
# is one.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: page_ink.sh BUILD_DIR [SIZE ...]" >&2; exit 2; }
bin=$1/bin
shift
sizes=("$@")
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
  if [ -s "$work/faults" ]; then
    sed "s/^/$size /" "$work/faults"
    status=1
  fi
done
exit $status
