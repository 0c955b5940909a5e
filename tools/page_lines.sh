#!/usr/bin/env bash
# Checks the lines of every page the record's walk draws, at 800x600 and
# 1384x1038 (or the sizes given): morlin-bench --texts writes the texts of
# every recorded picture, page-lines measures each line's words and names
# every hole, overlap and word outside the client.
#
#   bash tools/page_lines.sh BUILD_DIR [SIZE ...]
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: page_lines.sh BUILD_DIR [SIZE ...]" >&2; exit 2; }
bin=$1/bin
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(800x600 1384x1038)
texts=$(mktemp)
trap 'rm -f "$texts"' EXIT
status=0
for size in "${sizes[@]}"; do
  if ! "$bin/morlin-bench" --size "$size" --record /dev/null --texts "$texts" > /dev/null; then
    echo "page_lines: the walk at $size failed" >&2
    exit 1
  fi
  "$bin/page-lines" "$texts" "$size" || status=1
done
exit $status
