#!/usr/bin/env bash
# The window sizes the page checks run at (tools/page_lines.sh,
# tools/page_ink.sh), one a line, as WxH:
#
#   bash tools/page_sizes.sh fixed          the twelve the tests name
#   bash tools/page_sizes.sh drawn [K]      the four drawn by the commit (or its K-th)
#   bash tools/page_sizes.sh sweep          every 16 pixels of width
#
# Every size is a 4:3 one from 640x480 to 2880x2160.  The fixed twelve hold
# a size of every band of the text rules and the sizes windows give.  The
# drawn four are drawn from the widths 640 to 2880 at 8-pixel steps (281
# sizes, heights width*3/4) by the commit of the source tree this script
# stands in (git rev-parse HEAD): its K-th 8 hex digits, taken modulo 281,
# give the K-th width, and one already drawn or fixed passes on to the next
# width (so the four are new ones), so that the same commit always checks
# the same four and each commit four others.  A tree that is no git
# checkout draws them from the SHA-1 of "no commit" in its place.  The sweep
# is the 141 widths 640, 656, ... 2880.
set -uo pipefail

fixed=(640x480 800x600 960x720 1024x768 1152x864 1200x900 1280x960 1384x1038 1440x1080 1600x1200 2048x1536 2880x2160)
first=640 last=2880

# The commit the sizes are drawn from, and what it is.
commit() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  if head=$(git -C "$root" rev-parse --verify -q HEAD 2> /dev/null) && [[ $head =~ ^[0-9a-f]{40}$ ]]; then
    echo "$head"
  else
    printf 'no commit' | sha1sum | cut -c1-40
  fi
}

case "${1:-}" in
  fixed) printf '%s\n' "${fixed[@]}" ;;
  sweep)
    for ((w = first; w <= last; w += 16)); do echo "${w}x$((w * 3 / 4))"; done
    ;;
  drawn)
    want=${2:-}
    [[ -z $want || $want =~ ^[1-4]$ ]] || { echo "page_sizes: drawn takes 1 to 4, not '$want'" >&2; exit 2; }
    hash=$(commit)
    steps=$(((last - first) / 8 + 1))
    declare -A taken=()
    for size in "${fixed[@]}"; do taken[${size%x*}]=1; done
    for k in 1 2 3 4; do
      n=$((16#${hash:$((8 * (k - 1))):8} % steps))
      while [ -n "${taken[$((first + 8 * n))]:-}" ]; do n=$(((n + 1) % steps)); done
      w=$((first + 8 * n))
      taken[$w]=1
      [[ -z $want || $want == "$k" ]] && echo "${w}x$((w * 3 / 4))"
    done
    ;;
  commit) commit ;;
  *)
    echo "usage: page_sizes.sh fixed | drawn [K] | sweep | commit" >&2
    exit 2
    ;;
esac
