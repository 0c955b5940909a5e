#!/usr/bin/env bash
# The highlight follows the real pointer in the GTK window: under Xvfb with
# openbox, Morlin is driven by single jumps of the pointer, and what is red
# on the screen is checked against what a click then opens.
#
#   bash tests/gui_hover.sh MORLIN OUTPUT_DIR
#
# The screen is wide, so the picture has grey margins left and right.
# - Contents: a jump from the menu bar or the title bar onto a row makes
#   it red (and no other); in the margin beside another row the highlight
#   stays; the click opens the red row's chapter.
# - Grid: a jump from the menu bar onto a card makes it red; a move from a
#   card into the grey margin, or onto the scroll bar, leaves no card red; a
#   jump from the scroll bar's arrow, just clicked, onto a card makes it red;
#   a wheel step over a card makes the card now under the pointer red; the
#   click opens the red card.
set -u

program=$1
out=$2/hover
rm -rf "$out"
mkdir -p "$out"

source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tools/xsession.sh"
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT

fail() {
  echo "gui hover: $*"
  echo "--- program errors"; tail -n 30 "$out/morlin.err" 2>/dev/null
  exit 1
}

start_x 1920x1080 || fail "Xvfb did not start"
unset GDK_SCALE GDK_DPI_SCALE
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

xdotool mousemove 960 540
"$program" >"$out/morlin.log" 2>"$out/morlin.err" </dev/null &
pid=$!
pids+=("$pid")
wait_window "$pid" Zantu || fail "no window titled Zantu appeared"
xdotool windowfocus --sync "$wid" 2>/dev/null || true

# The picture's place, once the contents are drawn.
wide_picture() { place_picture && [ "$PW" -gt 400 ]; }
wait_for 90 wide_picture || fail "no picture in the window"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$PL" -gt $(( X + 40 )) ] || fail "the picture (at x $PL in the window at $X) has no margin to its left"
echo "gui hover: picture ${PW}x${PH} at $PL,$PT in the window ${WIDTH}x${HEIGHT} at $X,$Y"

n=0
shoot() {   # shoot: a screenshot of the whole screen
  n=$(( n + 1 ))
  import -window root "$out/$n.png" 2>/dev/null || fail "no screenshot"
}
# Red pixels (255, 0, 0 and near) of the last screenshot inside the design
# rectangle X1 Y1 X2 Y2 of the picture.
red() {
  local x1=$(( PL + $1 * PW / 800 )) y1=$(( PT + $2 * PH / 600 ))
  local w=$(( ($3 - $1) * PW / 800 )) h=$(( ($4 - $2) * PH / 600 ))
  convert "$out/$n.png" -crop "${w}x${h}+${x1}+${y1}" +repage \
    -fx 'r > 0.8 && g < 0.25 && b < 0.25' -format '%[fx:int(mean*w*h+0.5)]' info:
}
row_red() { red 200 $(( 30 * $1 + 40 )) 700 $(( 30 * $1 + 64 )); }   # contents row K
card_red() {   # card_red S K: card K, the grid scrolled by S rows
  local r=$(( ($2 - 1) / 3 - $1 )) c=$(( ($2 - 1) % 3 ))
  red $(( 258 * c + 12 )) $(( 180 * r + 12 )) $(( 258 * c + 256 )) $(( 180 * r + 178 ))
}
# Waits (up to a minute) until, of the rows or cards named, the one given
# is red and the others are not; fails with what the last screenshot shows.
#   only_red WHAT KIND RED OTHERS...   (KIND row_red or "card_red S"; RED
#   may be "none")
bad=""
only_red() {
  local what=$1
  shift
  as_asked() {
    local kind=$1 want=$2 k
    shift 2
    shoot
    bad=""
    if [ "$want" != none ] && [ "$($kind "$want")" -le 40 ]; then bad="$want is not red"; fi
    for k in "$@"; do
      [ -z "$bad" ] && [ "$($kind "$k")" -ge 5 ] && bad="$k is red"
    done
    [ -z "$bad" ]
  }
  wait_for 60 as_asked "$@" || fail "$what: $bad (screenshot $out/$n.png)"
}
# Waits until the pointer stands at X Y (the program gets the moves in the
# order they were made, so what it does next comes from there).
pointer_at() {
  local x=$1 y=$2
  there() { [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1-2)" = "x:$x y:$y" ]; }
  wait_for 60 there || fail "the pointer did not come to $x $y"
}
# Places the pointer jumps from: the menu bar, the window's title bar.
from() {
  local y
  case $1 in
    menu) y=$(( Y + 10 )) ;;
    title) y=$(( Y - 10 )) ;;
  esac
  xdotool mousemove --sync "$(( PL + PW / 2 ))" "$y"
  pointer_at "$(( PL + PW / 2 ))" "$y"
}
jump() { xdotool mousemove $(at "$1" "$2"); }
caption() { xdotool getwindowname "$wid"; }
wait_caption() {   # wait_caption PATTERN: the window's caption comes to match it
  matches() { caption | grep -q -- "$1"; }
  wait_for 60 matches "$1"
}

# ------------------------------------------------------------ contents
for place in menu title; do
  jump 200 112                            # row 2
  only_red "the pointer on row 2" row_red 2 1 3 8
  from "$place"
  jump 200 292                            # row 8, in one jump
  only_red "one jump from the $place bar onto row 8" row_red 8 2
done
xdotool mousemove --sync "$(( PL - 30 ))" "$(( PT + 412 * PH / 600 ))"   # the margin at row 12's height
only_red "the pointer in the margin beside row 12" row_red 8 12
jump 200 292
xdotool click 1
wait_caption ' 8\.  ПОВЕРХНОСТИ' || fail "the click on row 8 opened \"$(caption)\", not chapter 8"

# ------------------------------------------------------------ grid
xdotool key Escape
wait_caption 'ГЕОМЕТРИЯ  *Zantu' || fail "ESC from chapter 8 showed \"$(caption)\", not the contents"
jump 200 82                               # row 1
xdotool click 1
wait_caption ' 1\.  ПРОЕЦИРОВАНИЕ' || fail "the click on row 1 opened \"$(caption)\", not chapter 1"
for place in menu title; do
  jump 134 95                             # card 1
  only_red "the pointer on card 1" "card_red 0" 1 2 5
  from "$place"
  jump 392 275                            # card 5, in one jump
  only_red "one jump from the $place bar onto card 5" "card_red 0" 5 1
done
xdotool mousemove "$(( PL - 30 ))" "$(( PT + 275 * PH / 600 ))"   # the margin beside card 4
only_red "the pointer in the margin" "card_red 0" none 4 5

# From card 6 straight onto the scroll bar: no card stays red.
jump 650 275
only_red "the pointer on card 6" "card_red 0" 6 5
xdotool mousemove "$(( X + WIDTH - 8 ))" "$(( Y + HEIGHT / 2 ))"
only_red "the pointer on the scroll bar" "card_red 0" none 6

# The down arrow of the scroll bar, clicked: the rows move up by one (card
# 2, below the pointer's way, is seen to move before the pointer jumps).
shoot; before=$n
xdotool mousemove "$(( X + WIDTH - 8 ))" "$(( Y + HEIGHT - 8 ))" click 1
scrolled() {
  shoot
  [ "$(compare -metric AE "$out/$before.png" "$out/$n.png" null: 2>&1 | cut -d' ' -f1)" -gt 1000 ]
}
wait_for 60 scrolled || fail "the click on the down arrow scrolled nothing (screenshot $out/$n.png)"
jump 392 275                              # where card 8 now stands, in one jump
only_red "one jump from the scroll bar's arrow onto card 8" "card_red 1" 8 5 7 11
# A wheel step with the pointer resting on a card: the card now under it
# is red without a move.
xdotool click 5
only_red "a wheel step under the resting pointer" "card_red 2" 11 8 10 14
xdotool click 1
wait_caption '^ *1\.11 ' || fail "the click on the red card 1.11 opened \"$(caption)\""

xdotool key Escape
wait_caption ' 1\.  ПРОЕЦИРОВАНИЕ' || fail "ESC from 1.11 showed \"$(caption)\", not chapter 1"
xdotool key Escape
wait_caption 'ГЕОМЕТРИЯ  *Zantu' || fail "ESC from chapter 1 showed \"$(caption)\", not the contents"
xdotool key Escape
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for 60 ended || fail "three ESC did not end the program"
echo "gui hover: passed; screenshots in $out"
exit 0
