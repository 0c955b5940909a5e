#!/usr/bin/env bash
# The memory the GTK window holds against the least GTK 3 window with a menu
# bar (gtk-minimal-window), both maximised under the same Xvfb with openbox:
# Morlin after the contents, chapter 5's grid, PRESSES steps of 5.3, the
# return to the grid and 5.1 opened.  Prints each process's resident memory
# (VmRSS) and its anonymous, file and shared-memory parts in MiB, and the
# difference.  Morlin runs as users start it, without GDK_GL in its
# environment, RUNS times (ten by default), each a new process through the
# same input; every run is printed, then the largest.  A run into which a GL
# library was mapped fails the measure: the programs tell GTK never to load
# its GL driver (which it otherwise may, some 45 MiB of mapped files under
# Xvfb, depending on timing), and so does the minimal window.
#
#   bash tools/window_memory.sh BUILD_DIR [SCREEN_WxH] [PRESSES] [RUNS]
#
# Needs Xvfb, openbox, xdotool, xwininfo and imagemagick (tools/setup.sh
# installs them).
set -u
build=$1 screen=${2:-1600x1240} presses=${3:-28} runs=${4:-10}
program=$build/bin/morlin minimal=$build/bin/gtk-minimal-window
swidth=${screen%x*} sheight=${screen#*x}
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT
fail() { echo "window_memory: $*" >&2; exit 1; }
[ -x "$program" ] && [ -x "$minimal" ] || fail "build $build has no morlin or gtk-minimal-window"

# VmRSS RssAnon RssFile RssShmem of a process, in MiB.
memory() {
  awk '/^(VmRSS|RssAnon|RssFile|RssShmem):/ { v[$1] = $2 / 1024 }
       END { printf "%.1f %.1f %.1f %.1f\n", v["VmRSS:"], v["RssAnon:"], v["RssFile:"], v["RssShmem:"] }' "/proc/$1/status"
}

# Waits until the screen stays the same for a second (5.3 animates its
# steps, and presses wait their turn), at most a minute.
settle() {
  local last="" now
  for _ in $(seq 1 60); do
    sleep 1
    now=$(import -window root png:- 2>/dev/null | md5sum)
    [ "$now" = "$last" ] && return 0
    last=$now
  done
}

# The GL libraries mapped into a process, one line.
gl_mapped() {
  grep -E '/(libGL|libGLX|libEGL|libGLESv[0-9]|libglapi|libGLdispatch)[^/]*\.so|/dri/' "/proc/$1/maps" |
    awk '{ print $6 }' | sort -u | tr '\n' ' '
}

start_x "$screen"
unset GDK_GL
xdotool mousemove "$(( swidth / 2 ))" "$(( sheight / 2 ))"

"$minimal" >/dev/null 2>&1 </dev/null &
mpid=$!
pids+=($mpid)
wait_window "$mpid" "Minimal window" || fail "the minimal window did not appear"
sleep 2
yardstick=$(memory "$mpid")
kill "$mpid"

largest="" largest_run=0
for run in $(seq 1 "$runs"); do
  xdotool mousemove "$(( swidth / 2 ))" "$(( sheight / 2 ))"
  "$program" >/dev/null 2>&1 </dev/null &
  pid=$!
  pids+=($pid)
  wait_window "$pid" Zantu || fail "no window appeared"
  wait_picture || fail "no drawing area found"
  play_5_3 "$presses" || fail "5.3 did not open"
  settle
  xdotool key Escape
  wait_title '5\.  ' || fail "ESC did not return to chapter 5"
  xdotool mousemove --sync $(at 150 95) click 1
  wait_title '5\.1' || fail "5.1 did not open"
  xdotool key --delay 150 space space space space space
  settle
  title=$(xdotool getwindowname "$wid")
  case $title in *5.1*) ;; *) fail "the window shows \"$title\", not 5.1" ;; esac
  measured=$(memory "$pid")
  gl=$(gl_mapped "$pid")
  [ -z "$gl" ] || fail "run $run: a GL driver is loaded: $gl"
  [ -n "${MEMORY_SMAPS:-}" ] && cp "/proc/$pid/smaps" "$MEMORY_SMAPS.$run"
  kill "$pid"
  wait "$pid" 2>/dev/null
  printf "run %2d: %s MiB resident\n" "$run" "${measured%% *}"
  if [ -z "$largest" ] || awk -v a="${measured%% *}" -v b="${largest%% *}" 'BEGIN { exit !(a > b) }'; then
    largest=$measured largest_run=$run
  fi
done
measured=$largest

awk -v r="$largest_run" -v m="$measured" -v y="$yardstick" -v size="$screen" 'BEGIN {
  split(m, a, " "); split(y, b, " ");
  printf "the largest of the runs:\n"
  printf "screen %s, MiB      resident  anonymous  files  shared memory\n", size
  printf "morlin (run %2d)      %8.1f  %9.1f  %5.1f  %13.1f\n", r, a[1], a[2], a[3], a[4]
  printf "minimal GTK window   %8.1f  %9.1f  %5.1f  %13.1f\n", b[1], b[2], b[3], b[4]
  printf "difference           %+8.1f  %+9.1f  %+5.1f  %+13.1f\n", a[1] - b[1], a[2] - b[2], a[3] - b[3], a[4] - b[4] }'
