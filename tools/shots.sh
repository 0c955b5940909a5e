#!/usr/bin/env bash
# Pictures of every step of every illustration and of Hallor's pages, for
# comparing two builds picture by picture.
#
#   bash tools/shots.sh BUILD_DIR OUT_DIR [CHAPTERS]  take the pictures
#                                                    (of the chapters listed,
#                                                    "4,7-9"; Hallor's only
#                                                    when none are listed)
#   bash tools/shots.sh --compare DIR_A DIR_B        list the pictures that differ
#
# The pictures go to OUT_DIR/800x600 and OUT_DIR/1384x1038.  Comparing
# prints each picture that differs or exists on one side only, and exits
# with 1 when there is any.
set -euo pipefail

sizes=(800x600 1384x1038)

if [ "${1:-}" = "--compare" ]; then
  [ $# -eq 3 ] || { echo "usage: shots.sh --compare DIR_A DIR_B" >&2; exit 2; }
  a=$2 b=$3 differ=0 same=0
  while IFS= read -r f; do
    if [ ! -f "$a/$f" ]; then echo "only in $b: $f"; differ=$((differ + 1))
    elif [ ! -f "$b/$f" ]; then echo "only in $a: $f"; differ=$((differ + 1))
    elif ! cmp -s "$a/$f" "$b/$f"; then echo "differs: $f"; differ=$((differ + 1))
    else same=$((same + 1)); fi
  done < <( (cd "$a" && find . -name '*.png'; cd "$b" && find . -name '*.png') | sed 's|^\./||' | sort -u)
  echo "shots: $same identical, $differ differ"
  [ "$differ" -eq 0 ]
  exit
fi

[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: shots.sh BUILD_DIR OUT_DIR [CHAPTERS] | --compare DIR_A DIR_B" >&2; exit 2; }
bin=$1/bin out=$2 chapters=${3:-}

# shellcheck source=tools/hallor_pages.sh
. "$(dirname "${BASH_SOURCE[0]}")/hallor_pages.sh"
shot_line() { echo "shot $shot_dir/$1.png"; }

# Both sizes side by side.
shoot() {
  local size=$1
  mkdir -p "$out/$size"
  rm -f "$out/$size"/*.png
  if [ -n "$chapters" ]; then
    "$bin/morlin-bench" --size "$size" --shots "$out/$size" --chapters "$chapters" | sed -n '1,2p'
  else
    "$bin/morlin-bench" --size "$size" --shots "$out/$size" | sed -n '1,2p'
    local script
    script=$(mktemp)
    shot_dir=$out/$size hallor_pages_script shot_line > "$script"
    "$bin/hallor-headless" --size "$size" --time 2026-09-01T09:00:00 -f "$script"
    rm -f "$script"
  fi
  echo "$size: $(find "$out/$size" -name '*.png' | wc -l) pictures"
}
pids=()
for size in "${sizes[@]}"; do shoot "$size" & pids+=($!); done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit "$status"
