# Shell functions for the window measures and the GUI tests (sourced): an
# Xvfb of its own, with openbox, a program's window and the picture's place
# in it.
#
#   start_xvfb SCREEN_WxH LOG the Xvfb alone; sets DISPLAY and `xserver`
#   start_x SCREEN_WxH        Xvfb and openbox; sets DISPLAY
#   wait_window PID NAME      the program's visible window named NAME: `wid`
#   place_picture             the picture's rectangle in the window:
#                             PL PT PW PH (screen pixels)
#   at X Y                    a point of the 800x600 picture, on the screen
#   play_5_3 PRESSES          from the contents: chapter 5's row, the card
#                             of 5.3, then PRESSES steps of its animation
#
# The caller kills "${pids[@]}" when it ends.
pids=()

# An Xvfb of its own on a display number nobody uses: neither a server of
# this machine (its socket or lock) nor one that answers (a server of
# another file-system view shares the abstract socket names, so a number
# free by the lock files alone may still be taken).  Sets DISPLAY and
# `xserver` and adds the server to `pids`; returns 1, with the server's
# complaints in LOG, when none started.
start_xvfb() {
  local screen=$1 log=$2 n
  xserver=""
  for _ in $(seq 1 30); do
    n=$(( 300 + RANDOM % 600 ))
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    xdpyinfo -display ":$n" >/dev/null 2>&1 && continue
    Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp 2>"$log" &
    xserver=$!
    for _ in $(seq 1 100); do
      kill -0 "$xserver" 2>/dev/null || break
      xdpyinfo -display ":$n" >/dev/null 2>&1 && break
      sleep 0.1
    done
    if kill -0 "$xserver" 2>/dev/null && xdpyinfo -display ":$n" >/dev/null 2>&1; then
      pids+=("$xserver")
      export DISPLAY=:$n
      return 0
    fi
    kill "$xserver" 2>/dev/null
    xserver=""
  done
  return 1
}

start_x() {
  start_xvfb "$1" /dev/null || { echo "Xvfb did not start" >&2; return 1; }
  export NO_AT_BRIDGE=1 GDK_BACKEND=x11
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
}

wait_window() {
  local pid=$1 name=$2
  wid=""
  for _ in $(seq 1 400); do
    wid=$(xdotool search --all --onlyvisible --pid "$pid" --name "$name" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && return 0
    sleep 0.1
  done
  return 1
}

# The picture: the largest 4:3 rectangle of the drawing area, centred; the
# area begins at the first row of its grey (#8C8C8C) below the menu bar and
# ends left of the scroll bar's column (16 pixels, times GDK_SCALE), which
# the window keeps whether the bar is shown or not.
place_picture() {
  local info X Y W H AW grey AH k shot
  info=$(xwininfo -id "$wid")
  X=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info"); Y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
  W=$(awk '/^ *Width:/ { print $2 }' <<<"$info"); H=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
  shot=$(mktemp --suffix=.png)
  import -window root "$shot" 2>/dev/null || { rm -f "$shot"; return 1; }
  grey=$(convert "$shot" -crop "1x${H}+${X}+${Y}" +repage -depth 8 txt:- |
    awk 'NR > 1 && $3 == "#8C8C8C" { split($1, p, ","); sub(":", "", p[2]); print p[2]; exit }')
  rm -f "$shot"
  [ -n "$grey" ] || return 1
  AW=$(( W - 16 * ${GDK_SCALE:-1} )); AH=$(( H - grey ))
  k=$(( AW / 4 < AH / 3 ? AW / 4 : AH / 3 )); PW=$(( 4 * k )); PH=$(( 3 * k ))
  PL=$(( X + (AW - PW) / 2 )); PT=$(( Y + grey + (AH - PH) / 2 ))
}

at() { echo "$(( PL + $1 * PW / 800 )) $(( PT + $2 * PH / 600 ))"; }

play_5_3() {
  xdotool mousemove $(at 200 202); sleep 0.3
  xdotool click 1; sleep 1
  xdotool mousemove $(at 650 95); sleep 0.3
  xdotool click 1; sleep 1
  for _ in $(seq 1 "$1"); do xdotool key space; sleep 0.15; done
}
