#!/usr/bin/env bash
# Morlin's start in a real window: under Xvfb with openbox, the screen is
# captured again and again, as fast as it goes, through the program's first
# four seconds (and on until its intro has been on the screen a second), and
# every frame is judged.
#
#   bash tests/gui_start.sh MORLIN WIDTHxHEIGHT OUTPUT_DIR
#
# The desktop is painted a blue of its own first, so that a frame with no
# window of the program on it is the desktop's picture exactly.  Every
# frame is either that, or the intro at its place: the last frame's picture
# exactly, which is the intro screen centred in the maximised splash window
# (the screen but the scroll bar's column) on grey margins, with its
# turquoise frame where the intro draws it.  A black frame, a window at
# another size or the picture anywhere else is neither.
set -u

program=$1
screen=$2
out=$3/start-$screen
rm -rf "$out"
mkdir -p "$out"
swidth=${screen%x*}
sheight=${screen#*x}

source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tools/xsession.sh"
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT

fail() {
  echo "gui start ($screen): $*"
  echo "--- program errors"; tail -n 30 "$out/morlin.err" 2>/dev/null
  exit 1
}

start_x "$screen" || fail "Xvfb with openbox did not start"
unset GDK_SCALE GDK_DPI_SCALE
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# ------------------------------------------------------------ the desktop
desktop_colour='#2A5CAA'
convert -size "$screen" "xc:$desktop_colour" "$out/desktop-picture.png" || fail "cannot make the desktop picture"
# (display sets the root window's background and ends, with status 1 even
# then: what it did is seen on the screen.)
display -window root "$out/desktop-picture.png" 2>"$out/display.err"
desktop_shown() {
  import -window root "$out/desktop.ppm" 2>/dev/null &&
    [ "$(convert "$out/desktop.ppm" -fill black +opaque "$desktop_colour" -fill white -opaque "$desktop_colour" \
           -format '%[fx:int((1 - mean) * w * h + 0.5)]' info: | awk '{ printf "%d\n", $1 }')" -eq 0 ]
}
wait_for 60 desktop_shown || fail "the desktop did not turn blue"

# ------------------------------------------------------------ the capture
ms() { echo $(( $(date +%s%N) / 1000000 )); }
xdotool mousemove "$(( swidth / 2 ))" "$(( sheight / 2 ))"
start=$(ms)
"$program" >"$out/morlin.log" 2>"$out/morlin.err" </dev/null &
pid=$!
pids+=("$pid")
# A frame is taken, then whether a window of the program is on the screen
# yet is asked; the capture ends four seconds after the start, once the
# window has been there a second.  (The intro stays five seconds: what
# comes after it is not captured.)
n=0 seen=""
while :; do
  n=$(( n + 1 ))
  import -window root "$out/frame-$n.ppm" 2>/dev/null || fail "no screenshot"
  echo "$n $(( $(ms) - start ))" >>"$out/times"
  now=$(ms)
  if [ -z "$seen" ] && [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)" ]; then seen=$now; fi
  [ -n "$seen" ] && [ $(( now - start )) -ge 4000 ] && [ $(( now - seen )) -ge 1000 ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended during its start"
  [ $(( now - start )) -lt 90000 ] || fail "no window of the program appeared in 90 seconds"
done
kill -0 "$pid" 2>/dev/null || fail "the program ended during its start"
echo "gui start ($screen): $n frames in $(( $(ms) - start )) ms, the window seen at $(( seen - start )) ms"

# ------------------------------------------------------------ the intro
count_not() {   # count_not FILE GEOMETRY COLOUR: pixels of that part not of that colour
  convert "$1" -crop "$2" +repage -fill white +opaque "$3" -fill black -opaque "$3" \
    -format '%[fx:int(mean * w * h + 0.5)]' info: | awk '{ printf "%d\n", $1 }'
}
count_near() {   # count_near FILE GEOMETRY R G B: pixels of that part within 8 of that colour
  convert "$1" -crop "$2" +repage -depth 8 txt:- |
    awk -F'[(),:]' -v r="$3" -v g="$4" -v b="$5" '
      NR > 1 { dr = $4 - r; dg = $5 - g; db = $6 - b
               if (dr * dr < 64 && dg * dg < 64 && db * db < 64) k++ }
      END { print k + 0 }'
}
reference=$out/frame-$n.ppm
grey='#8C8C8C'
aw=$(( swidth - 16 ))
# The picture's width: the non-grey run across the middle of the screen.
read -r first last < <(convert "$reference" -crop "${aw}x1+0+$(( sheight / 2 ))" +repage -depth 8 txt:- |
  awk -F'[(),:]' 'NR > 1 { if (!($4 == 140 && $5 == 140 && $6 == 140)) { if (f == "") f = NR - 2; l = NR - 2 } }
                  END { print (f == "" ? -1 : f), (l == "" ? -1 : l) }')
[ "$first" -ge 0 ] || fail "the last frame holds no picture (see $reference)"
pw=$(( last - first + 1 ))
ph=$(( pw * 3 / 4 ))
pl=$(( (aw - pw) / 2 ))
pt=$(( (sheight - ph) / 2 ))
[ "$first" -eq "$pl" ] ||
  fail "the intro's picture ${pw} wide stands at x $first, not centred in the window at x $pl (see $reference)"
echo "gui start ($screen): the intro ${pw}x${ph} at $pl,$pt"
for margin in "${pl}x${sheight}+0+0" "$(( aw - pl - pw ))x${sheight}+$(( pl + pw ))+0" \
              "${pw}x${pt}+${pl}+0" "${pw}x$(( sheight - pt - ph ))+${pl}+$(( pt + ph ))"; do
  k=$(count_not "$reference" "$margin" "$grey")
  [ "$k" -eq 0 ] || fail "the margin $margin of the intro holds $k pixels that are not grey (see $reference)"
done
# The turquoise frame's left and top lines (design x 10 and y 9, 2 pixels
# wide) where the intro draws them.
fx=$(( pl + 10 * pw / 800 )) fy=$(( pt + 9 * ph / 600 ))
left=$(count_near "$reference" "6x$(( ph / 2 ))+$(( fx - 3 ))+$(( pt + ph / 4 ))" 20 199 210)
top=$(count_near "$reference" "$(( pw / 2 ))x6+$(( pl + pw / 4 ))+$(( fy - 3 ))" 20 199 210)
[ "$left" -ge $(( ph / 2 )) ] && [ "$top" -ge $(( pw / 2 )) ] ||
  fail "no turquoise frame at the intro's place ($left and $top pixels of its left and top lines; see $reference)"

# ------------------------------------------------------------ every frame
desktop=0 intro=0
differ() { compare -metric AE "$1" "$2" null: 2>&1 | awk '{ printf "%d\n", $1 }'; }   # pixels that differ
for (( i = 1; i <= n; i++ )); do
  f=$out/frame-$i.ppm
  at=$(awk -v i="$i" '$1 == i { print $2 }' "$out/times")
  if [ "$(differ "$f" "$out/desktop.ppm")" = 0 ]; then
    [ "$intro" -eq 0 ] || fail "frame $i (${at} ms after the start) is the desktop again, after the intro"
    desktop=$(( desktop + 1 ))
    continue
  fi
  d=$(differ "$f" "$reference")
  if [ "$d" = 0 ]; then
    intro=$(( intro + 1 ))
    continue
  fi
  black=$(count_not "$f" "${swidth}x${sheight}+0+0" black)
  black=$(( swidth * sheight - black ))
  box=$(convert "$f" "$reference" -compose difference -composite -threshold 0 -trim -format '%wx%h%X%Y' info: 2>/dev/null)
  fail "frame $i (${at} ms after the start) is neither the desktop nor the intro at its place:" \
    "$d pixels differ from the intro in $box, $black pixels are black (see $f)"
done
[ "$intro" -gt 0 ] || fail "no frame showed the intro"
echo "gui start ($screen): passed; $desktop frames of the desktop before the intro, then $intro of the intro"
# The frames are large: only a failing run keeps them.
rm -f "$out"/frame-*.ppm
exit 0
