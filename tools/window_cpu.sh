#!/usr/bin/env bash
# The CPU time the GTK window spends on the same input as the headless
# driver: Morlin under its own Xvfb with openbox, the pointer on row 5 of the
# contents, a click, a click on card 5.3, then PRESSES key presses (5.3
# animates); then the headless driver over the same input at the window's
# client size.  The window is counted to idle: until its CPU time has stayed
# the same for two seconds after the last key, so that the steps still
# animating are counted too.  Prints the user + system CPU seconds of the
# window's process, of the X server over the same span and of the headless
# driver for that input (the start-up left out), and the ratios to the
# headless figure.
#
#   bash tools/window_cpu.sh BUILD_DIR [SCREEN_WxH] [PRESSES]
#
# Needs Xvfb, openbox, xdotool, xwininfo and imagemagick (tools/setup.sh
# installs them).
set -u
build=$1 screen=${2:-1600x1240} presses=${3:-28}
program=$build/bin/morlin headless=$build/bin/morlin-headless
swidth=${screen%x*} sheight=${screen#*x}
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT
fail() { echo "window_cpu: $*" >&2; exit 1; }

start_x "$screen"
xdotool mousemove "$(( swidth / 2 ))" "$(( sheight / 2 ))"
"$program" >/dev/null 2>&1 </dev/null &
pid=$!
pids+=($pid)
wait_window "$pid" Zantu || fail "no window appeared"
wait_picture || fail "no drawing area found"

# The CPU time a process has spent, in nanoseconds.
cpu() { awk '{ print $1 }' "/proc/$1/schedstat"; }
# Waits until the window's CPU time stays the same for two seconds (at
# most a minute).
idle() {
  local last now same=0
  last=$(cpu "$pid")
  for _ in $(seq 1 240); do
    sleep 0.25
    now=$(cpu "$pid")
    if [ "$now" = "$last" ]; then
      same=$(( same + 1 ))
      [ "$same" -ge 8 ] && return 0
    else
      same=0 last=$now
    fi
  done
  return 1
}
idle || fail "the window did not come to rest before the input"
before=$(cpu "$pid") xbefore=$(cpu "$xserver")
play_5_3 "$presses" || fail "5.3 did not open"
idle || fail "the window did not come to rest within a minute of the last key"
window=$(( $(cpu "$pid") - before )) server=$(( $(cpu "$xserver") - xbefore ))
title=$(xdotool getwindowname "$wid")
case $title in *5.3*) ;; *) fail "the window shows \"$title\", not 5.3" ;; esac

# The headless driver over the same input at the same client size, ten runs
# each with and without the input (the start-up taken off), averaged.
script=(move 200 202 click 200 202 move 650 95 click 650 95 press "$presses")
runs=10
t0=$( { /usr/bin/time -f '%U %S' bash -c "for i in \$(seq 1 $runs); do \"$headless\" --size ${PW}x${PH} report >/dev/null; done"; } 2>&1 | tail -n 1)
t1=$( { /usr/bin/time -f '%U %S' bash -c "for i in \$(seq 1 $runs); do \"$headless\" --size ${PW}x${PH} ${script[*]} report >/dev/null; done"; } 2>&1 | tail -n 1)
awk -v w="$window" -v x="$server" -v t0="$t0" -v t1="$t1" -v runs="$runs" -v size="${PW}x${PH}" -v n="$presses" 'BEGIN {
  split(t0, a, " "); split(t1, b, " ");
  ws = w / 1e9; xs = x / 1e9; hs = ((b[1] + b[2]) - (a[1] + a[2])) / runs; if (hs <= 0) hs = 0.001;
  printf "5.3 with %d presses at %s, counted to idle: window %.3f s CPU (%.1fx headless), X server %.3f s (%.1fx), headless %.3f s\n", n, size, ws, ws / hs, xs, xs / hs, hs }'
