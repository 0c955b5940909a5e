#!/usr/bin/env bash
# GUI smoke test of a real GTK program under Xvfb.
#
#   bash tests/gui_smoke.sh PROGRAM [demo|program] [OUTPUT_DIR]
#
# Starts PROGRAM on a virtual display of its own, waits for its captioned window,
# sends a click and a key, takes a screenshot and checks that the window
# shows a picture (not one flat colour) and that no GL library is mapped
# into the program, even where GDK_GL asks GTK for GL on every window, then
# ends the program.  With
# "demo", PROGRAM is the platform demo: its report of every input message
# is checked too (keys typed while it sleeps are handled after the sleep, in
# order; its dialog answers ESC and ENTER; ESC quits it with status 0).
set -u

program=$1
mode=${2:-program}
out=${3:-$(mktemp -d)}

mkdir -p "$out"
name=$(basename "$program")
log=$out/$name.log
err=$out/$name.err
shot=$out/$name.png

source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tools/xsession.sh"
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done' EXIT
if ! start_xvfb 1280x1024 "$out/xvfb.log"; then
  echo "gui smoke ($name): Xvfb did not start: $(tail -n 3 "$out/xvfb.log")"
  exit 1
fi
# Leaks at exit count when they are the project's own: what the system
# libraries keep for the whole run is suppressed.  (A program that is
# killed at the end is not checked.)
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan_system.supp:print_suppressions=0"
export NO_AT_BRIDGE=1
export GDK_BACKEND=x11
# The most eager GL setting there is: the programs draw no GL and must load
# no GL driver whatever the user's environment says.
export GDK_GL=always

"$program" >"$log" 2>"$err" </dev/null &
pid=$!

fail() {
  echo "gui smoke ($name): $*"
  echo "--- program output"; tail -n 40 "$log"
  echo "--- program errors"; tail -n 40 "$err"
  kill "$pid" 2>/dev/null
  exit 1
}

# Waits up to $2 seconds for a line matching $1 in the program's output.
wait_for_line() {
  for _ in $(seq 1 $(( $2 * 10 ))); do
    grep -q -- "$1" "$log" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The program's captioned window (a splash screen has no caption).
wid=""
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || fail "the program ended early"
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ -n "$(xdotool getwindowname "$w" 2>/dev/null)" ] && wid=$w
  done
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "no captioned window appeared within 30 s"
if [ "$mode" = demo ]; then
  wait_for_line '^ready' 10 || fail "the demo did not get ready"
fi
sleep 1

eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
cx=$(( X + WIDTH / 2 ))
cy=$(( Y + HEIGHT * 3 / 4 ))
xdotool mousemove --sync "$cx" "$cy"
sleep 0.3
xdotool click 1
sleep 0.3
xdotool key space
sleep 1.5

import -window root "$shot" 2>/dev/null || fail "no screenshot"
convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$name-window.png" || fail "cannot crop the screenshot"
colours=$(convert "$out/$name-window.png" -format %k info:)
[ "${colours:-0}" -ge 4 ] || fail "the window shows a blank picture ($colours colours)"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the input"
gl=$(grep -E '/(libGL|libGLX|libEGL|libGLESv[0-9]|libglapi|libGLdispatch)[^/]*\.so|/dri/' "/proc/$pid/maps" | awk '{ print $6 }' | sort -u | tr '\n' ' ')
[ -z "$gl" ] || fail "a GL driver is loaded: $gl"

if [ "$mode" = demo ]; then
  grep -q '^down ' "$log" && grep -q '^up ' "$log" || fail "the click did not arrive"
  grep -q '^char 32$' "$log" || fail "the key did not arrive"
  # The demo marks a click with a red disc at the client point it got: the
  # disc must lie under the pointer, at any device scale.
  under=$(convert "$shot" -format "%[pixel:p{$cx,$cy}]" info:)
  case "$under" in
    red|"srgb(255,0,0)"|"rgb(255,0,0)") ;;
    *) fail "the click landed elsewhere: the pixel under the pointer is $under" ;;
  esac
  # The picture has device pixels: with GDK_SCALE=2 the client is wider
  # than the screen's logical width.
  if [ -n "${GDK_SCALE:-}" ]; then
    read -r _ cw _ < <(grep '^client ' "$log")
    [ "$cw" -gt $(( 1280 / GDK_SCALE )) ] || fail "the client ($cw pixels wide) is not in device pixels"
  fi

  # Keys typed while the demo sleeps wait for the sleep to end.
  xdotool type --delay 80 sab
  wait_for_line '^char 98$' 10 || fail "the typed keys did not arrive"
  order=$(grep -E '^(char (115|97|98)|sleep|slept)' "$log" | tail -n 5 | cut -d' ' -f1-2 | tr '\n' ',')
  [ "$order" = "char 115,sleep 1,slept 1,char 97,char 98," ] || \
    [ "$(echo "$order" | sed 's/sleep [0-9]*/sleep/; s/slept [0-9]*/slept/')" = "char 115,sleep,slept,char 97,char 98," ] || \
    fail "keys typed during a sleep came out of order: $order"

  # Pointer moves made while the demo sleeps arrive as one move.
  xdotool key s
  wait_for_line '^sleep ' 10 || fail "the demo did not sleep"
  for i in 1 2 3 4 5 6; do xdotool mousemove "$(( cx - 12 * i ))" "$(( cy - 8 * i ))"; done
  for _ in $(seq 1 30); do [ "$(grep -c '^slept' "$log")" -ge 2 ] && break; sleep 0.1; done
  sleep 0.5
  moves=$(awk '/^slept/ { n = 0; on = 1; next } on && /^move/ { n++ } END { print n + 0 }' "$log")
  [ "$moves" -eq 1 ] || fail "pointer moves made during a sleep arrived as $moves moves, not one"

  # A Cyrillic letter arrives as its code page 1251 byte, ENTER as 13.
  xdotool type 'Ж'
  xdotool key Return
  wait_for_line '^char 13$' 10 || fail "ENTER did not arrive"
  grep -q '^char 198$' "$log" || fail "a typed Ж did not arrive as byte 198"

  # The dialog from the menu (F10 opens the menu bar): ESC cancels it,
  # ENTER presses its default button.
  xdotool key F10; sleep 0.5; xdotool key Down Return
  wait_for_line '^en_change 10' 10 || fail "the dialog did not open from the menu"
  sleep 0.5
  xdotool key Escape
  wait_for_line '^dialog result 2' 10 || fail "ESC did not cancel the dialog"
  xdotool key F10; sleep 0.5; xdotool key Down Return
  for _ in $(seq 1 50); do [ "$(grep -c '^en_change 10' "$log")" -ge 2 ] && break; sleep 0.1; done
  sleep 0.5
  xdotool key Return
  wait_for_line '^dialog result 1' 10 || fail "ENTER did not press the default button"

  # A smaller window shows the picture scaled down; a click still lands
  # under the pointer.
  xdotool windowsize --sync "$wid" 800 700 2>/dev/null || xdotool windowsize "$wid" 800 700
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  rx=$(( X + WIDTH * 3 / 10 ))
  ry=$(( Y + HEIGHT * 85 / 100 ))
  xdotool mousemove --sync "$rx" "$ry"
  sleep 0.3
  xdotool click 1
  sleep 1
  import -window root "$out/$name-resized.png" 2>/dev/null || fail "no screenshot after the resize"
  rgb=$(convert "$out/$name-resized.png" -format "%[fx:int(255*p{$rx,$ry}.r)] %[fx:int(255*p{$rx,$ry}.g)] %[fx:int(255*p{$rx,$ry}.b)]" info:)
  read -r r g b <<<"$rgb"
  [ "$r" -gt 200 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ] || \
    fail "after the resize the click landed elsewhere: the pixel under the pointer is $rgb"

  # SetCursorPos puts the real pointer on the client point asked: a click
  # there arrives at that point.
  xdotool key c
  wait_for_line '^cursor ' 10 || fail "the demo did not move the pointer"
  sleep 0.5
  read -r _ want_x want_y < <(grep '^cursor ' "$log" | tail -n 1)
  xdotool click 1
  for _ in $(seq 1 30); do [ "$(grep -c '^up ' "$log")" -ge 3 ] && break; sleep 0.1; done
  read -r _ got_x got_y _ < <(grep '^up ' "$log" | tail -n 1)
  [ "${got_x:-x}" = "$want_x" ] && [ "${got_y:-x}" = "$want_y" ] || \
    fail "SetCursorPos($want_x, $want_y) put the pointer at client ($got_x, $got_y)"

  xdotool key Escape
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "ESC did not end the demo"
  wait "$pid"
  status=$?
  grep -q 'LeakSanitizer' "$err" && fail "leaks at exit"
  [ "$status" -eq 0 ] || fail "the demo ended with status $status"
  grep -q '^quit 0' "$log" || fail "the demo did not leave its message loop"
else
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
fi

echo "gui smoke ($name): passed, $colours colours on the window; screenshot $shot"
exit 0
