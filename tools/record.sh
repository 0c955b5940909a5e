#!/usr/bin/env bash
# The picture record, in tests/record/: one line for every picture a user
# reaches by presses, at 800x600, 1280x960 and 1384x1038 (scales 1, 1.6 and
# 1.73, each in a band of its own of the page rules), each a hash of the
# screen's pixels and a hash of the texts drawn for it.  morlin-bench --record walks Morlin: every
# registered illustration (the items whose cards the grid never shows
# included) opened and pressed on until a press changes neither its step nor
# its picture (held and animated steps and repeating loops through all their
# presses; the exercises by keys up to their grade), and every contents and
# grid screen met on the way.  hallor_pages.sh walks Hallor: the card, the
# nine pages before and after their answers, the final page, the reference
# answers and the about panel.  Lines are named by the screen they show
# (C.I-P: item C.I after P presses; contents-row-C; grid-C-scroll-S;
# hallor-page3 ...), so that a new item adds only its own lines.  A change
# that moves a pixel or a text shows here as a changed line.
#
#   bash tools/record.sh BUILD_DIR check [SIZE ...]     compare the build with
#                                                      the record (all sizes
#                                                      when none are given)
#   bash tools/record.sh BUILD_DIR write [SIZE ...]     rewrite the record
#   bash tools/record.sh BUILD_DIR take DIR SIZE ...    write the lines of any
#                                                      sizes into DIR, to
#                                                      compare two builds
#   bash tools/record.sh --compare FILE_A FILE_B        list the names whose
#                                                      lines differ
#
# check and --compare print each picture that differs (its name, and whether
# its pixels, its texts or both changed) and exit with 1 when any does.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
record=$root/tests/record
sizes=(800x600 1280x960 1384x1038)

# shellcheck source=tools/hallor_pages.sh
. "$root/tools/hallor_pages.sh"
record_line() { echo "record $1"; }

# Lists, by name, the lines of $2 that differ from those of $1.
compare() {
  awk '
    NR == FNR { want[$1] = $2 " " $3; next }
    {
      seen[$1] = 1
      if (!($1 in want)) { print "new:     " $1; bad++; next }
      split(want[$1], w, " ")
      what = (w[1] != $2 && w[2] != $3) ? "pixels and texts" : (w[1] != $2 ? "pixels" : (w[2] != $3 ? "texts" : ""))
      if (what != "") { print "differs: " $1 " (" what ")"; bad++ }
    }
    END {
      for (n in want) if (!(n in seen)) { print "missing: " n; bad++ }
      if (bad) { print bad " pictures differ from " ARGV[1]; exit 1 }
    }' "$1" "$2"
}

# Writes the lines of one size into $2/{morlin,hallor}-SIZE.txt.  A walk
# that breaks (a program that fails or exits with an error) leaves what it
# printed on stderr in $2/walk-SIZE.log and makes take fail.
take() {
  local bin=$1/bin dir=$2 size=$3 script log status=0
  mkdir -p "$dir"
  log=$dir/walk-$size.log
  : > "$log"
  "$bin/morlin-bench" --size "$size" --record "$dir/morlin-$size.txt" > /dev/null 2>> "$log" ||
    { status=$?; echo "morlin-bench --size $size --record exited with status $status" >> "$log"; return 1; }
  script=$(mktemp)
  hallor_pages_script record_line > "$script"
  "$bin/hallor-headless" --size "$size" --time 2026-09-01T09:00:00 -f "$script" > "$dir/hallor-$size.txt" 2>> "$log" ||
    status=$?
  rm -f "$script"
  if [ "$status" -ne 0 ]; then
    echo "hallor-headless --size $size exited with status $status" >> "$log"
    return 1
  fi
  # A whole walk: what it printed (its warnings) is shown as before.
  cat "$log" >&2
  rm -f "$log"
}

# Takes every size of $3... into $2 at once and waits for each walk; a walk
# that broke is named with what it printed, and takes fails.
take_all() {
  local build=$1 dir=$2 size failed=0
  shift 2
  local -a pids=() taken=()
  for size in "$@"; do
    take "$build" "$dir" "$size" &
    pids+=("$!")
    taken+=("$size")
  done
  for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
      echo "record: the walk at ${taken[$i]} broke:"
      sed 's/^/  /' "$dir/walk-${taken[$i]}.log"
      failed=1
    fi
  done
  return "$failed"
}

if [ "${1:-}" = "--compare" ]; then
  [ $# -eq 3 ] || { echo "usage: record.sh --compare FILE_A FILE_B" >&2; exit 2; }
  compare "$2" "$3"
  exit
fi

[ $# -ge 2 ] || { echo "usage: record.sh BUILD_DIR check|write [SIZE ...] | BUILD_DIR take DIR SIZE ... | --compare A B" >&2; exit 2; }
build=$1 mode=$2
shift 2
case "$mode" in
  take)
    [ $# -ge 2 ] || { echo "usage: record.sh BUILD_DIR take DIR SIZE ..." >&2; exit 2; }
    dir=$1
    shift
    take_all "$build" "$dir" "$@"
    ;;
  check|write)
    [ $# -gt 0 ] && sizes=("$@")
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    status=0
    take_all "$build" "$scratch" "${sizes[@]}" || exit 1
    for size in "${sizes[@]}"; do
      for program in morlin hallor; do
        name=$program-$size.txt
        if [ "$mode" = write ]; then
          mkdir -p "$record"
          cp "$scratch/$name" "$record/$name"
          echo "record: wrote tests/record/$name ($(wc -l < "$record/$name") pictures)"
        elif [ ! -f "$record/$name" ]; then
          echo "record: tests/record/$name is missing"
          status=1
        else
          compare "$record/$name" "$scratch/$name" || status=1
        fi
      done
    done
    exit "$status"
    ;;
  *)
    echo "record.sh: unknown mode '$mode' (check, write or take)" >&2
    exit 2
    ;;
esac
