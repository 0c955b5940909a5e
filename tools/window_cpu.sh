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
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$out"; }
trap cleanup EXIT
fail() { echo "window_cpu: $*" >&2; exit 1; }

for _ in $(seq 1 30); do
  n=$(( 300 + RANDOM % 600 ))
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp 2>/dev/null &
  xserver=$!
  for _ in $(seq 1 100); do xdpyinfo -display ":$n" >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo -display ":$n" >/dev/null 2>&1 && break
  kill "$xserver" 2>/dev/null
done
pids+=("$xserver")
export DISPLAY=:$n NO_AT_BRIDGE=1 GDK_BACKEND=x11
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

xdotool mousemove "$(( swidth / 2 ))" "$(( sheight / 2 ))"
"$program" >/dev/null 2>&1 </dev/null &
pid=$!
pids+=($pid)
wid=""
for _ in $(seq 1 400); do
  wid=$(xdotool search --onlyvisible --name Zantu 2>/dev/null | head -n 1)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "no window appeared"
sleep 1.5
info=$(xwininfo -id "$wid")
X=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info"); Y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
W=$(awk '/^ *Width:/ { print $2 }' <<<"$info"); H=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
# The picture: the largest 4:3 rectangle of the drawing area, centred; the
# area begins at the first row of its grey (#8C8C8C) below the menu bar.
import -window root "$out/first.png" 2>/dev/null || fail "no screenshot"
grey=$(convert "$out/first.png" -crop "1x${H}+${X}+${Y}" +repage -depth 8 txt:- |
  awk 'NR > 1 && $3 == "#8C8C8C" { split($1, p, ","); sub(":", "", p[2]); print p[2]; exit }')
[ -n "$grey" ] || fail "no drawing area found"
AH=$(( H - grey )); k=$(( W / 4 < AH / 3 ? W / 4 : AH / 3 )); PW=$(( 4 * k )); PH=$(( 3 * k ))
PL=$(( X + (W - PW) / 2 )); PT=$(( Y + grey + (AH - PH) / 2 ))
at() { echo "$(( PL + $1 * PW / 800 )) $(( PT + $2 * PH / 600 ))"; }

cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
ticks=$(getconf CLK_TCK)
before=$(cpu)
xdotool mousemove $(at 200 202); sleep 0.3
xdotool click 1; sleep 1
xdotool mousemove $(at 650 95); sleep 0.3
xdotool click 1; sleep 1
for _ in $(seq 1 "$presses"); do xdotool key space; sleep 0.15; done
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
