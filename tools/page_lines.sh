#!/usr/bin/env bash
# Checks the lines of every page the record's walk draws, at twelve 4:3
# clients from 640x480 to 2880x2160 (or the sizes given): morlin-bench --texts --shown writes the texts every recorded
# picture shows, page-lines measures each line's words and names every
# overlap, touch, mark apart from its letter, hole and word outside the
# client.
#
#   bash tools/page_lines.sh BUILD_DIR [--known FILE] [SIZE ...]
#
# With --known, a fault written in FILE (as "SIZE FAULT", the size and the
# line page-lines prints; lines starting with # are comments) is one the
# project knows of and passes; any other fault fails, and so does a known
# one that is no longer found, so that the list is kept true.  Exits 1 on
# a fault that fails.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: page_lines.sh BUILD_DIR [--known FILE] [SIZE ...]" >&2; exit 2; }
bin=$1/bin
shift
known=
if [ "${1:-}" = --known ]; then
  [ $# -ge 2 ] || { echo "page_lines: --known needs a file" >&2; exit 2; }
  known=$2
  [ -r "$known" ] || { echo "page_lines: cannot read $known" >&2; exit 2; }
  shift 2
fi
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(640x480 800x600 960x720 1024x768 1152x864 1200x900 1280x960 1384x1038 1440x1080 1600x1200 2048x1536
  2880x2160)
texts=$(mktemp)
found=$(mktemp)
trap 'rm -f "$texts" "$found"' EXIT
status=0
for size in "${sizes[@]}"; do
  if ! "$bin/morlin-bench" --size "$size" --record /dev/null --texts "$texts" --shown > /dev/null; then
    echo "page_lines: the walk at $size failed" >&2
    exit 1
  fi
  "$bin/page-lines" "$texts" "$size" > "$found.$size"
  case $? in
    0 | 1) ;;
    *) echo "page_lines: page-lines failed at $size" >&2; rm -f "$found.$size"; exit 1 ;;
  esac
  if [ -z "$known" ]; then
    cat "$found.$size"
    grep -q -v '^page-lines: ' "$found.$size" && status=1
  else
    grep '^page-lines: ' "$found.$size"
    grep -v '^page-lines: ' "$found.$size" | sed "s/^/$size /" >> "$found"
  fi
  rm -f "$found.$size"
done
if [ -n "$known" ]; then
  # The known faults of the sizes checked.
  expected=$(grep -v -e '^#' -e '^[[:space:]]*$' "$known" |
    awk -v list="${sizes[*]}" 'BEGIN { n = split(list, s, " "); for (i = 1; i <= n; i++) want[s[i]] = 1 } $1 in want' |
    LC_ALL=C sort -u)
  new=$(LC_ALL=C comm -13 <(printf '%s\n' "$expected" | sed '/^$/d') <(LC_ALL=C sort -u "$found"))
  gone=$(LC_ALL=C comm -23 <(printf '%s\n' "$expected" | sed '/^$/d') <(LC_ALL=C sort -u "$found"))
  if [ -n "$new" ]; then
    printf '%s\n' "$new" | sed 's/^/page_lines: a new fault: /'
    status=1
  fi
  if [ -n "$gone" ]; then
    printf '%s\n' "$gone" | sed "s/^/page_lines: known but no longer found (remove it from ${known//\//\\/}): /"
    status=1
  fi
  [ $status -eq 0 ] && echo "page_lines: $(sort -u "$found" | wc -l) faults found, each a known one"
fi
exit $status
