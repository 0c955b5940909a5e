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

# Hallor: the card filled in and accepted, pages 1 to 9 with their answers
# arranged, the final page; then the reference answers and the help panels.
hallor_script() {
  local dir=$1
  echo "move 400 300"
  echo "shot $dir/hallor-card.png"
  for c in П е т р о в; do echo "char $c"; done
  echo "click 200 205"; for c in И в а н; do echo "char $c"; done
  echo "click 180 300"; for c in 1 2 - к; do echo "char $c"; done
  echo "shot $dir/hallor-card-filled.png"
  echo "click 165 466"
  for page in 1 2 3 4 5 6 7 8 9; do
    echo "shot $dir/hallor-page$page.png"
    echo "solve"
    echo "shot $dir/hallor-page$page-solved.png"
    echo "click 742 525"
  done
  echo "shot $dir/hallor-final.png"
  echo "press"
  echo "char 0"
  for page in 1 2 3 4 5 6 7 8 9; do
    echo "shot $dir/hallor-reference$page.png"
    echo "click 742 525"
  done
  echo "menu 40010"
  echo "shot $dir/hallor-about.png"
}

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
    hallor_script "$out/$size" > "$script"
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
