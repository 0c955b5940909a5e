#!/usr/bin/env bash
# The CPU time the GTK window spends on the same input as the headless
# driver: Morlin under its own Xvfb with openbox, the pointer on row 5 of the
# contents, a click, a click on card 5.3, then PRESSES key presses (5.3
# animates), and a line down and up of the grid; then the headless driver
# over the same input at the window's client size.  Prints both processes'
# user + system CPU seconds for that input (the start-up left out) and
# their ratio.
#
#   bash tools/window_cpu.sh BUILD_DIR [SCREEN_WxH] [PRESSES]
#
# Needs Xvfb, openbox, xdotool, xwininfo and imagemagick (tools/setup.sh
# installs them).
set -u
build=$1 screen=${2:-1600x1240} presses=${3:-28}
program=$build/bin/morlin headless=$build/bin/morlin-headless
swidth=${screen%x*} sheight=${screen#*x}
out=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$out"; }
trap cleanup EXIT
fail() { echo "window_cpu: $*" >&2; exit 1; }

start_x "$screen"
xdotool mousemove "$(( swidth / 2 ))" "$(( sheight / 2 ))"
"$program" >/dev/null 2>&1 </dev/null &
pid=$!
pids+=($pid)
wait_window "$pid" Zantu || fail "no window appeared"
sleep 1.5
place_picture || fail "no drawing area found"

cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
ticks=$(getconf CLK_TCK)
before=$(cpu)
play_5_3 "$presses"
sleep 3
window=$(( $(cpu) - before ))
title=$(xdotool getwindowname "$wid")
case $title in *5.3*) ;; *) fail "the window shows \"$title\", not 5.3" ;; esac

# The headless driver over the same input at the same client size, ten runs
# each with and without the input (the start-up taken off), averaged.
script=(move 200 202 click 200 202 move 650 95 click 650 95 press "$presses")
runs=10
t0=$( { /usr/bin/time -f '%U %S' bash -c "for i in \$(seq 1 $runs); do \"$headless\" --size ${PW}x${PH} report >/dev/null; done"; } 2>&1 | tail -n 1)
t1=$( { /usr/bin/time -f '%U %S' bash -c "for i in \$(seq 1 $runs); do \"$headless\" --size ${PW}x${PH} ${script[*]} report >/dev/null; done"; } 2>&1 | tail -n 1)
awk -v w="$window" -v hz="$ticks" -v t0="$t0" -v t1="$t1" -v runs="$runs" -v size="${PW}x${PH}" -v n="$presses" 'BEGIN {
  split(t0, a, " "); split(t1, b, " ");
  ws = w / hz; hs = ((b[1] + b[2]) - (a[1] + a[2])) / runs; if (hs <= 0) hs = 0.001;
  printf "5.3 with %d presses at %s: window %.3f s CPU, headless %.3f s CPU, ratio %.1f\n", n, size, ws, hs, ws / hs }'
