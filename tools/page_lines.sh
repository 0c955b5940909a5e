#!/usr/bin/env bash
# Checks the lines of every page the record's walk draws, at twelve 4:3
# clients from 640x480 to 2880x2160 (or the sizes given): morlin-bench
# --texts --shown writes the texts every recorded picture shows, page-lines
# measures each line's words and names every overlap, touch, mark apart
# from its letter, hole and word outside the picture.
#
#   bash tools/page_lines.sh BUILD_DIR [--known FILE] [SIZE ...]
#   bash tools/page_lines.sh BUILD_DIR --sweep [--known FILE] [--jobs N]
#
# A SIZE is WxH, or commit-K (K 1 to 4): the K-th of the four sizes the
# source tree's commit draws (tools/page_sizes.sh), named in the output.
#
# With --known, a fault written in FILE as "SIZE FAULT" (the size and the
# line page-lines prints) is one the project knows of and passes at that
# size; any other fault fails, and so does a known one that is no longer
# found, so that the list is kept true.  A line "any PICTURE: KIND: 'A' and
# 'B'" is a reading the check makes at many sizes of a page that is right
# on screen (two pages side by side read as one line): at a size that is
# none of the twelve fixed ones (a drawn one, one of the sweep's) a fault
# that begins so passes, and one not found there is no failure, since its
# pixels differ from size to size.  Lines starting with # are comments.
# Exits 1 on a fault that fails.
#
# --sweep checks every 16 pixels of width from 640 to 2880 (141 sizes, 4:3
# heights), N at a time (the machine's cores unless given), with the known
# list of the tests (tools/page-lines-known.txt unless given), and ends with
# a summary naming each size with a fault that fails.
set -uo pipefail
usage="usage: page_lines.sh BUILD_DIR [--known FILE] [SIZE ...] | BUILD_DIR --sweep [--known FILE] [--jobs N]"
[ $# -ge 1 ] || { echo "$usage" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1
bin=$build/bin
shift
known=
sweep=false
jobs=$(nproc 2> /dev/null || echo 4)
while [ $# -gt 0 ]; do
  case $1 in
    --known)
      [ $# -ge 2 ] || { echo "page_lines: --known needs a file" >&2; exit 2; }
      known=$2
      [ -r "$known" ] || { echo "page_lines: cannot read $known" >&2; exit 2; }
      shift 2
      ;;
    --sweep) sweep=true; shift ;;
    --jobs)
      [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || { echo "page_lines: --jobs needs a count" >&2; exit 2; }
      jobs=$2
      shift 2
      ;;
    --*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
fixed=($(bash "$here/page_sizes.sh" fixed))

if $sweep; then
  [ $# -eq 0 ] || { echo "$usage" >&2; exit 2; }
  [ -n "$known" ] || known=$here/page-lines-known.txt
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  start=$(date +%s)
  sizes=($(bash "$here/page_sizes.sh" sweep))
  echo "page_lines: sweeping ${#sizes[@]} sizes, $jobs at a time"
  # Each size a run of this script of its own, its output kept apart.
  printf '%s\n' "${sizes[@]}" |
    xargs -P "$jobs" -I{} bash -c 'bash "$0" "$1" --known "$2" {} > "$3/{}.out" 2>&1; echo $? > "$3/{}.rc"' \
      "${BASH_SOURCE[0]}" "$build" "$known" "$work"
  failed=()
  for size in "${sizes[@]}"; do
    rc=$(cat "$work/$size.rc" 2> /dev/null || echo 2)
    [ "$rc" -eq 0 ] && continue
    failed+=("$size")
    sed "/^page-lines: /d; s/^/$size: /" "$work/$size.out"
  done
  echo "page_lines: swept ${#sizes[@]} sizes in $(($(date +%s) - start)) s"
  if [ ${#failed[@]} -eq 0 ]; then
    echo "page_lines: no size has a fault that fails"
    exit 0
  fi
  echo "page_lines: ${#failed[@]} sizes with faults:"
  for size in "${failed[@]}"; do
    echo "  $size: $(grep -c -e '^page_lines: a new fault' -e '^page_lines: known but' "$work/$size.out") faults ($(
      grep -o '^page_lines: a new fault: [^ ]* [0-9.]*-[0-9]*' "$work/$size.out" | awk '{print $6}' | sort -u -V |
        tr '\n' ' ' | sed 's/ $//'))"
  done
  exit 1
fi

sizes=()
for size in "$@"; do
  if [[ $size =~ ^commit-([1-4])$ ]]; then
    drawn=$(bash "$here/page_sizes.sh" drawn "${BASH_REMATCH[1]}")
    echo "page_lines: $size is $drawn, drawn from commit $(bash "$here/page_sizes.sh" commit | cut -c1-12)"
    size=$drawn
  fi
  [[ $size =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "page_lines: '$size' is no size (WxH or commit-1 to commit-4)" >&2; exit 2; }
  sizes+=("$size")
done
[ ${#sizes[@]} -gt 0 ] || sizes=("${fixed[@]}")
texts=$(mktemp)
found=$(mktemp)
trap 'rm -f "$texts" "$found"' EXIT
status=0
for size in "${sizes[@]}"; do
  if ! "$bin/morlin-bench" --size "$size" --record /dev/null --texts "$texts" --shown > /dev/null; then
    echo "page_lines: the walk at $size failed" >&2
    exit 1
  fi
  "$bin/page-lines" "$texts" "$size" > "$found"
  case $? in
    0 | 1) ;;
    *) echo "page_lines: page-lines failed at $size" >&2; exit 1 ;;
  esac
  grep '^page-lines: ' "$found"
  faults=$(grep -v '^page-lines: ' "$found" | LC_ALL=C sort -u)
  if [ -z "$known" ]; then
    [ -n "$faults" ] && { printf '%s\n' "$faults" | sed "s/^/$size /"; status=1; }
    continue
  fi
  entries=$(grep -v -e '^#' -e '^[[:space:]]*$' "$known")
  if printf '%s\n' "${fixed[@]}" | grep -qx "$size"; then
    # A fixed size: its own lines, each of which must still be found.
    expected=$(printf '%s\n' "$entries" | awk -v size="$size" '$1 == size' | cut -d' ' -f2- | LC_ALL=C sort -u)
    new=$(LC_ALL=C comm -13 <(printf '%s\n' "$expected" | sed '/^$/d') <(printf '%s\n' "$faults" | sed '/^$/d'))
    gone=$(LC_ALL=C comm -23 <(printf '%s\n' "$expected" | sed '/^$/d') <(printf '%s\n' "$faults" | sed '/^$/d'))
    passed=$(($(printf '%s\n' "$faults" | sed '/^$/d' | wc -l) - $(printf '%s\n' "$new" | sed '/^$/d' | wc -l)))
  else
    # Any other size: the readings known at every size, by their words.
    new=$(printf '%s\n' "$faults" | sed '/^$/d' | awk -v list="$known" '
      BEGIN { while ((getline line < list) > 0) if (line ~ /^any /) reading[++n] = substr(line, 5) }
      { for (i = 1; i <= n; i++) if ($0 == reading[i] || index($0, reading[i] " ") == 1) next; print }')
    gone=
    passed=$(($(printf '%s\n' "$faults" | sed '/^$/d' | wc -l) - $(printf '%s\n' "$new" | sed '/^$/d' | wc -l)))
  fi
  if [ -n "$new" ]; then
    printf '%s\n' "$new" | sed "s/^/page_lines: a new fault: $size /"
    status=1
  fi
  if [ -n "$gone" ]; then
    printf '%s\n' "$gone" | sed "s/^/page_lines: known but no longer found (remove it from ${known//\//\\/}): $size /"
    status=1
  fi
  [ -z "$new$gone" ] && echo "page_lines: $size: $passed faults found, each a known one"
done
exit $status
