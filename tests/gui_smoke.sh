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
#
# Every step waits for what it needs (the window shown, a line of the
# demo's report, a change on the screen), never for a fixed time, each with
# a limit generous enough for a machine under heavy load.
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
# The Latin layout with the Russian one as its second group, as a Russian
# user has it: xdotool types a letter the layout lacks by binding it to a
# spare key for that one press, and a program busy when the press comes
# translates it after the binding is gone.
setxkbmap -layout us,ru || { echo "gui smoke ($name): cannot set the keyboard layouts us,ru"; exit 1; }
display_answers "$DISPLAY" || { echo "gui smoke ($name): the X server on $DISPLAY stopped answering"; exit 1; }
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

running() { kill -0 "$pid" 2>/dev/null; }
ended() { ! running; }

# Waits up to $2 seconds for a line matching $1 in the program's output
# (fails at once should the program end).
wait_for_line() {
  has_line() { grep -q -- "$1" "$log" || ended; }
  wait_for "$2" has_line "$1" && grep -q -- "$1" "$log"
}
# Waits up to $3 seconds until at least $2 lines match $1.
wait_for_lines() {
  has_lines() { [ "$(grep -c -- "$1" "$log")" -ge "$2" ] || ended; }
  wait_for "$3" has_lines "$1" "$2" && [ "$(grep -c -- "$1" "$log")" -ge "$2" ]
}

# The pixel at screen point X Y of the screenshot FILE, as "r g b" (0-255).
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}
# Takes screenshots into FILE until the pixel at X Y is red (the demo's
# mark of a click).
wait_red_at() {   # wait_red_at FILE X Y
  red_at() {
    local r g b
    import -window root "$1" 2>/dev/null || return 1
    read -r r g b < <(pixel "$1" "$2" "$3")
    [ "$r" -gt 200 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ]
  }
  wait_for 60 red_at "$@"
}
# Takes a screenshot into FILE and the window's part of it, at the place
# and size the window has now, into WINDOW_FILE (a PPM: its pixels alone,
# so that two pictures of the same pixels are the same bytes).
window_shot() {   # window_shot FILE WINDOW_FILE
  eval "$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null)" || return 1
  import -window root "$1" 2>/dev/null || return 1
  convert "$1" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2" 2>/dev/null
}
# Takes screenshots into FILE until the window shows a picture (not one
# flat colour); sets `colours`.
colours=0
wait_drawn() {   # wait_drawn FILE
  drawn() {
    window_shot "$1" "$out/$name-window.ppm" || return 1
    colours=$(convert "$out/$name-window.ppm" -format %k info:)
    [ "${colours:-0}" -ge 4 ]
  }
  wait_for 60 drawn "$1"
}
# The window's upper left part, where its menus open.
snapshot() { import -window root -crop "320x240+${X}+${Y}" +repage "$1" 2>/dev/null; }
# Takes snapshots until one differs from REF (a menu has opened over it).
wait_changed() {   # wait_changed REF
  changed() { snapshot "$out/now.png" && ! cmp -s "$1" "$out/now.png"; }
  wait_for 60 changed "$1"
}

# The program's captioned window (a splash screen has no caption).
wid=""
captioned() {
  ended && return 0
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ -n "$(xdotool getwindowname "$w" 2>/dev/null)" ] && wid=$w
  done
  [ -n "$wid" ]
}
wait_for 90 captioned
running || fail "the program ended early"
[ -n "$wid" ] || fail "no captioned window appeared within 90 s"
if [ "$mode" = demo ]; then
  wait_for_line '^ready' 60 || fail "the demo did not get ready"
fi

# The window at rest: the same place and size, and the same picture, in two
# screenshots in a row.  Then it takes the focus (asked again until it has
# it, a window not yet viewable refuses it).
at_rest() {
  window_shot "$out/rest-a.png" "$out/rest-a-window.ppm" || return 1
  local before="$X $Y $WIDTH $HEIGHT"
  window_shot "$out/rest-b.png" "$out/rest-b-window.ppm" || return 1
  [ "$before" = "$X $Y $WIDTH $HEIGHT" ] && cmp -s "$out/rest-a-window.ppm" "$out/rest-b-window.ppm"
}
wait_for 60 at_rest || fail "the window did not come to rest"
focused() { xdotool windowfocus "$wid" 2>/dev/null; [ "$(xdotool getwindowfocus 2>/dev/null)" = "$wid" ]; }
wait_for 60 focused || fail "the window did not take the focus"
cx=$(( X + WIDTH / 2 ))
cy=$(( Y + HEIGHT * 3 / 4 ))
xdotool mousemove --sync "$cx" "$cy"
xdotool click 1
xdotool key space
if [ "$mode" = demo ]; then
  # The key comes after the click: once the key is reported both were
  # handled, and the click's red disc is drawn.
  wait_for_line '^char 32$' 60 || fail "the key did not arrive"
  wait_red_at "$shot" "$cx" "$cy"
fi
wait_drawn "$shot" || fail "the window shows a blank picture ($colours colours)"
# What the input drew is done once the picture is at rest again.
wait_for 60 at_rest || fail "the window did not come to rest after the input"
running || fail "the program ended after the input"
gl=$(grep -E '/(libGL|libGLX|libEGL|libGLESv[0-9]|libglapi|libGLdispatch)[^/]*\.so|/dri/' "/proc/$pid/maps" | awk '{ print $6 }' | sort -u | tr '\n' ' ')
[ -z "$gl" ] || fail "a GL driver is loaded: $gl"

if [ "$mode" = demo ]; then
  grep -q '^down ' "$log" && grep -q '^up ' "$log" || fail "the click did not arrive"
  # The demo marks a click with a red disc at the client point it got: the
  # disc must lie under the pointer, at any device scale.
  under=$(pixel "$shot" "$cx" "$cy")
  [ "$under" = "255 0 0" ] || fail "the click landed elsewhere: the pixel under the pointer is $under"
  # The picture has device pixels: with GDK_SCALE=2 the client is wider
  # than the screen's logical width.
  if [ -n "${GDK_SCALE:-}" ]; then
    read -r _ cw _ < <(grep '^client ' "$log")
    [ "$cw" -gt $(( 1280 / GDK_SCALE )) ] || fail "the client ($cw pixels wide) is not in device pixels"
  fi

  # Keys typed while the demo sleeps wait for the sleep to end.
  xdotool type --delay 80 sab
  wait_for_line '^char 98$' 60 || fail "the typed keys did not arrive"
  order=$(grep -E '^(char (115|97|98)|sleep|slept)' "$log" | tail -n 5 | cut -d' ' -f1-2 | tr '\n' ',')
  [ "$order" = "char 115,sleep 1,slept 1,char 97,char 98," ] || \
    [ "$(echo "$order" | sed 's/sleep [0-9]*/sleep/; s/slept [0-9]*/slept/')" = "char 115,sleep,slept,char 97,char 98," ] || \
    fail "keys typed during a sleep came out of order: $order"

  # Pointer moves made while the demo sleeps arrive as one move.  The moves
  # count only when all of them were made before the sleep ended (the demo
  # had not reported its end when the last was made); on a machine too busy
  # for that the round is played again.  A key after the moves ('x', which
  # the demo only reports) tells when every move before it was handled.
  moves=""
  for _ in $(seq 1 10); do
    sleeps=$(grep -c '^sleep ' "$log") slept=$(grep -c '^slept' "$log") keys=$(grep -c '^char 120$' "$log")
    xdotool key s
    wait_for_lines '^sleep ' $(( sleeps + 1 )) 60 || fail "the demo did not sleep"
    xdotool $(for i in 1 2 3 4 5 6; do echo mousemove "$(( cx - 12 * i ))" "$(( cy - 8 * i ))"; done)
    during=$(( $(grep -c '^slept' "$log") == slept ))
    xdotool key x
    wait_for_lines '^char 120$' $(( keys + 1 )) 60 || fail "the key after the moves did not arrive"
    if [ "$during" -eq 1 ]; then
      moves=$(awk '/^slept/ { n = 0; on = 1; next } on && /^move/ { n++ } /^char 120$/ { on = 0 } END { print n + 0 }' "$log")
      break
    fi
  done
  [ -n "$moves" ] || fail "in ten rounds the six pointer moves were never made while the demo slept"
  [ "$moves" -eq 1 ] || fail "pointer moves made during a sleep arrived as $moves moves, not one"

  # A Cyrillic letter arrives as its code page 1251 byte, ENTER as 13.
  xdotool type 'Ж'
  xdotool key Return
  wait_for_line '^char 13$' 60 || fail "ENTER did not arrive"
  grep -q '^char 198$' "$log" || fail "a typed Ж did not arrive as byte 198"

  # The dialog from the menu: F10 opens the menu bar, and once the menu is
  # seen open Down and ENTER choose the dialog; each key for the dialog
  # waits until its window is shown (the program makes it modal first, so
  # that keys go to it from then on).  ESC cancels it, ENTER presses its
  # default button.
  dialog_shown() { [ -n "$(xdotool search --onlyvisible --name '^Настройка$' 2>/dev/null)" ]; }
  dialog_gone() { [ -z "$(xdotool search --onlyvisible --name '^Настройка$' 2>/dev/null)" ]; }
  open_dialog() {   # open_dialog N: the dialog's Nth opening
    snapshot "$out/before-menu.png" || fail "no screenshot before the menu"
    xdotool key F10
    wait_changed "$out/before-menu.png" || fail "F10 opened no menu"
    xdotool key Down Return
    wait_for_lines '^en_change 10' "$1" 60 || fail "the dialog did not open from the menu"
    wait_for 60 dialog_shown || fail "the dialog was not shown"
  }
  open_dialog 1
  xdotool key Escape
  wait_for_line '^dialog result 2' 60 || fail "ESC did not cancel the dialog"
  wait_for 60 dialog_gone || fail "the cancelled dialog stayed on the screen"
  open_dialog 2
  xdotool key Return
  wait_for_line '^dialog result 1' 60 || fail "ENTER did not press the default button"
  wait_for 60 dialog_gone || fail "the dialog stayed on the screen after ENTER"

  # A smaller window shows the picture scaled down; a click still lands
  # under the pointer.  The click is made once the window has its new size
  # and shows the same picture in two screenshots in a row.
  xdotool windowsize --sync "$wid" 800 700 2>/dev/null || xdotool windowsize "$wid" 800 700
  resized() { eval "$(xdotool getwindowgeometry --shell "$wid")"; [ "$WIDTH" -eq 800 ] && [ "$HEIGHT" -eq 700 ]; }
  wait_for 60 resized || fail "the window did not take the size 800x700 (it is ${WIDTH}x${HEIGHT})"
  still() {
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/still-a.png" 2>/dev/null &&
      import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/still-b.png" 2>/dev/null &&
      cmp -s "$out/still-a.png" "$out/still-b.png"
  }
  wait_for 60 still || fail "the resized window did not come to rest"
  rx=$(( X + WIDTH * 3 / 10 ))
  ry=$(( Y + HEIGHT * 85 / 100 ))
  ups=$(grep -c '^up ' "$log")
  xdotool mousemove --sync "$rx" "$ry" click 1
  wait_for_lines '^up ' $(( ups + 1 )) 60 || fail "the click after the resize did not arrive"
  wait_red_at "$out/$name-resized.png" "$rx" "$ry" ||
    fail "after the resize the click landed elsewhere: the pixel under the pointer is $(pixel "$out/$name-resized.png" "$rx" "$ry")"

  # SetCursorPos puts the real pointer on the client point asked: a click
  # there arrives at that point.  The click is made once the pointer has
  # left the place it rested at.
  before=$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1-2)
  xdotool key c
  wait_for_line '^cursor ' 60 || fail "the demo did not move the pointer"
  pointer_moved() { [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1-2)" != "$before" ]; }
  wait_for 60 pointer_moved || fail "the pointer stayed where it was after SetCursorPos"
  read -r _ want_x want_y < <(grep '^cursor ' "$log" | tail -n 1)
  ups=$(grep -c '^up ' "$log")
  xdotool click 1
  wait_for_lines '^up ' $(( ups + 1 )) 60 || fail "the click at the pointer's new place did not arrive"
  read -r _ got_x got_y _ < <(grep '^up ' "$log" | tail -n 1)
  [ "${got_x:-x}" = "$want_x" ] && [ "${got_y:-x}" = "$want_y" ] || \
    fail "SetCursorPos($want_x, $want_y) put the pointer at client ($got_x, $got_y)"

  xdotool key Escape
  wait_for 60 ended || fail "ESC did not end the demo"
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
