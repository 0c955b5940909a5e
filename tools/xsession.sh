# Shell functions for the window measures and the GUI tests (sourced): an
# Xvfb of its own, with openbox, a program's window and the picture's place
# in it.
#
#   wait_for SECONDS CMD...   runs CMD until it succeeds, at most SECONDS
#   display_answers DISPLAY   whether the X server there answers a client
#   start_xvfb SCREEN_WxH LOG the Xvfb alone, once it answers; sets DISPLAY
#                             and `xserver`
#   start_x SCREEN_WxH        Xvfb and openbox; sets DISPLAY
#   wait_window PID NAME      the program's visible window named NAME: `wid`
#   place_picture             the picture's rectangle in the window:
#                             PL PT PW PH (screen pixels)
#   at X Y                    a point of the 800x600 picture, on the screen
#   play_5_3 PRESSES          from the contents: chapter 5's row, the card
#                             of 5.3, then PRESSES steps of its animation
#
# The caller kills "${pids[@]}" when it ends.
#
# Nothing here waits a fixed time for the program: every wait is for what
# it waits on (a window shown, a picture drawn, a title changed), polled,
# with a limit generous enough for a machine under heavy load.
pids=()

# Runs CMD every tenth of a second until it succeeds (status 0) or SECONDS
# have passed (status 1); CMD runs at least once.
wait_for() {
  local limit=$1 end
  shift
  end=$(( SECONDS + limit ))
  while :; do
    "$@" && return 0
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}

# Whether the X server on display $1 answers a client.
display_answers() { xdpyinfo -display "$1" >/dev/null 2>&1; }

# An Xvfb of its own on a display number nobody uses.  The server picks the
# number itself (-displayfd): it takes the first number whose sockets it
# can bind and writes it back, so two tests started at once never share a
# number (choosing one here and starting the server after, another test
# could take it between the two, and a server that failed on it looked
# alive while the other one answered).  Then it is asked until it answers a
# client, and only then is it handed over.
#
# -noreset: by default the server resets when its last client leaves, and
# a client that connects during the reset is refused ("cannot open the
# display"), which on a loaded machine happens between two short clients
# (xdpyinfo, setxkbmap) and the program; the reset would also drop the
# keyboard layouts set for the test.
#
# Sets DISPLAY and `xserver` and adds the server to `pids`; returns 1, with
# the server's complaints and the reason in LOG, when no display answered.
start_xvfb() {
  local screen=$1 log=$2 limit=120 number n
  number=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" -nolisten tcp 3>"$number" 2>"$log" &
  xserver=$!
  server_alive() { kill -0 "$xserver" 2>/dev/null; }
  server_named() { [ -s "$number" ] || ! server_alive; }
  wait_for "$limit" server_named
  n=$(head -n 1 "$number")
  rm -f "$number"
  if [ -z "$n" ]; then
    if server_alive; then
      echo "Xvfb named no display within $limit s" >>"$log"
    else
      echo "Xvfb ended before it named a display" >>"$log"
    fi
  else
    server_answers() { display_answers ":$n" || ! server_alive; }
    wait_for "$limit" server_answers
    if server_alive && display_answers ":$n"; then
      pids+=("$xserver")
      export DISPLAY=:$n
      return 0
    fi
    if server_alive; then
      echo "Xvfb on :$n did not answer within $limit s" >>"$log"
    else
      echo "Xvfb on :$n ended before it answered" >>"$log"
    fi
  fi
  kill "$xserver" 2>/dev/null
  xserver=""
  return 1
}

# Whether a window manager runs on the display (openbox names its check
# window on the root once it manages the screen).
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_x() {
  local log
  log=$(mktemp)
  if ! start_xvfb "$1" "$log"; then
    echo "Xvfb did not start: $(tail -n 3 "$log")" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
  export NO_AT_BRIDGE=1 GDK_BACKEND=x11
  # openbox, started again should it fail to connect the first time (on a
  # loaded machine it can exit before the server takes it).
  local wm _
  for _ in 1 2 3; do
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    pids+=("$wm")
    wm_up_or_gone() { wm_ready || ! kill -0 "$wm" 2>/dev/null; }
    wait_for 60 wm_up_or_gone
    wm_ready && return 0
    kill "$wm" 2>/dev/null
  done
  echo "openbox did not start" >&2
  return 1
}

# (A search can fail when a window it looks at vanishes meanwhile, as a
# splash window does: it is repeated.)
wait_window() {
  local pid=$1 name=$2
  wid=""
  found_window() {
    wid=$(xdotool search --all --onlyvisible --pid "$pid" --name "$name" 2>/dev/null | head -n 1)
    [ -n "$wid" ]
  }
  wait_for 90 found_window
}

# Waits until the window's title matches the pattern (grep -E).
wait_title() {
  local pattern=$1
  title_matches() { xdotool getwindowname "$wid" 2>/dev/null | grep -Eq -- "$pattern"; }
  wait_for 60 title_matches
}

# Waits until place_picture finds a picture of some size (the first screen
# drawn).
wait_picture() {
  picture_found() { place_picture && [ "$PW" -gt 200 ]; }
  wait_for 90 picture_found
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

# The keys are typed 150 ms apart, as a hand presses them; presses made
# while the animation runs wait their turn in the program.
play_5_3() {
  xdotool mousemove --sync $(at 200 202) click 1
  wait_title '5\.  ' || return 1
  xdotool mousemove --sync $(at 650 95) click 1
  wait_title '5\.3' || return 1
  [ "$1" -gt 0 ] && xdotool key --delay 150 $(for _ in $(seq 1 "$1"); do echo space; done)
  return 0
}
