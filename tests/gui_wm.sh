#!/usr/bin/env bash
# GUI test of a real program under a window manager: its own Xvfb with
# openbox, driven by xdotool and
# judged by screenshots.
#
#   bash tests/gui_wm.sh PROGRAM HEADLESS_DRIVER WIDTHxHEIGHT LAYOUT OUTPUT_DIR
#
# PROGRAM is morlin or hallor (the GTK build), HEADLESS_DRIVER the same
# program's headless driver (the reference picture), LAYOUT the keyboard
# layout typed on (us or ru).  Both programs run with leak detection and
# must end with status 0 and no leak report.
#
# Hallor: page 1 and its card appear with no pointer move; "Далее" is
# whole on the picture and the time gauge is drawn; Cyrillic typed into
# every field of the card reaches it whole (each field's picture equals the
# headless driver's after the same characters); the window has an icon,
# un-maximised it fits the screen and it keeps a minimum width; Alt with В
# opens ВЫХОД and Alt with З in it quits.
# Morlin: the contents appear with no pointer move; Alt with Ф opens ФАЙЛ
# and Alt with С opens СПРАВКА; ENTER opens chapter 1 and one click on the
# scroll bar's down arrow scrolls its grid by exactly one row.
set -u

program=$1
headless=$2
screen=$3
layout=$4
out=$5
name=$(basename "$program")
out=$out/$name-$screen-$layout
rm -rf "$out"
mkdir -p "$out"
swidth=${screen%x*}
sheight=${screen#*x}

source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tools/xsession.sh"   # start_xvfb; pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT

fail() {
  echo "gui wm ($name $screen $layout): $*"
  echo "--- program errors"; tail -n 30 "$out/$name.err" 2>/dev/null
  exit 1
}

# ------------------------------------------------------------ the display
start_xvfb "$screen" "$out/xvfb.log" || fail "Xvfb did not start: $(tail -n 3 "$out/xvfb.log")"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
unset GDK_SCALE GDK_DPI_SCALE

# openbox (wm_ready: tools/xsession.sh), started again should it fail to
# connect the first time.
for _ in 1 2 3; do
  openbox --sm-disable >"$out/openbox.log" 2>&1 &
  wm=$!
  wm_up_or_gone() { wm_ready || ! kill -0 "$wm" 2>/dev/null; }
  wait_for 60 wm_up_or_gone
  wm_ready && break
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
done
pids+=("$wm")
kill -0 "$xserver" 2>/dev/null || fail "the X server on $DISPLAY ended"
wm_ready || fail "openbox did not start on $DISPLAY: $(tail -n 5 "$out/openbox.log")"
setxkbmap -layout "$layout" || fail "cannot set the keyboard layout $layout"

# Leaks are looked for in the project's own code only: what the system
# libraries keep for their whole run is not the program's to free.
supp=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan_system.supp
export ASAN_OPTIONS="detect_leaks=1:exitcode=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"

# ------------------------------------------------------------ pictures
shoot() {   # shoot NAME: a screenshot of the whole screen
  import -window root "$out/$1.png" 2>/dev/null || fail "no screenshot"
}

grey_runs() {   # grey_runs FILE CROP: prints the first and last non-grey pixel of a 1-pixel line
  convert "$1" -crop "$2" +repage -depth 8 txt:- | awk -F'[(),:]' '
    NR > 1 {
      split($1, p, ","); i = NR - 2
      r = $4 + 0; g = $5 + 0; b = $6 + 0
      if (r < 136 || r > 144 || g < 136 || g > 144 || b < 136 || b > 144) { if (first == "") first = i; last = i }
    }
    END { print (first == "" ? -1 : first), (last == "" ? -1 : last) }'
}

# picture FILE: finds the program's picture inside the window's drawing
# area (the grey around it is the area's own): sets PL PT PW PH.
picture() {
  local aw=$(( WIDTH - 16 ))
  read -r first last < <(grey_runs "$1" "${aw}x1+${X}+$(( Y + HEIGHT * 2 / 3 ))")
  [ "$first" -ge 0 ] || return 1
  PL=$(( X + first )); PW=$(( last - first + 1 )); PH=$(( PW * 3 / 4 ))
  read -r first last < <(grey_runs "$1" "1x${HEIGHT}+$(( PL + PW / 2 ))+${Y}")
  PT=$(( Y + last - PH + 1 ))
  return 0
}

# design RECT X1 Y1 X2 Y2 -> crop geometry on the screen, and in the client
crop_screen() { echo "$(( ($3 - $1) * PW / 800 ))x$(( ($4 - $2) * PH / 600 ))+$(( PL + $1 * PW / 800 ))+$(( PT + $2 * PH / 600 ))"; }
crop_client() { echo "$(( ($3 - $1) * PW / 800 ))x$(( ($4 - $2) * PH / 600 ))+$(( $1 * PW / 800 ))+$(( $2 * PH / 600 ))"; }

ink() {   # ink FILE GEOMETRY: pixels darker than light grey in that part
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 60% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}

differ() {   # differ A GEO_A B GEO_B: pixels that differ by more than 10%
  convert "$1" -crop "$2" +repage "$out/a.png" && convert "$3" -crop "$4" +repage "$out/b.png" &&
    compare -fuzz 10% -metric AE "$out/a.png" "$out/b.png" null: 2>&1 | cut -d' ' -f1
}

# waits until two screenshots a moment apart agree and CHECK (a command on
# the file) passes: the program has drawn and stopped drawing.  SECONDS is
# the limit on a machine under heavy load (a minute at least).
settle() {   # settle NAME SECONDS CHECK...
  local name=$1 seconds=$2 end; shift 2
  local prev=""
  [ "$seconds" -ge 60 ] || seconds=60
  end=$(( SECONDS + seconds ))
  while [ "$SECONDS" -lt "$end" ]; do
    shoot "$name"
    if [ -n "$prev" ] && cmp -s "$prev" "$out/$name.png" && "$@" "$out/$name.png"; then return 0; fi
    cp "$out/$name.png" "$out/$name-prev.png"; prev=$out/$name-prev.png
    sleep 0.25
  done
  return 1
}

running() { kill -0 "$pid" 2>/dev/null; }

# ------------------------------------------------------------ start
# The pointer rests in the middle of the screen: the program must draw its
# first screen without it moving.
xdotool mousemove "$(( swidth / 2 ))" "$(( sheight / 2 ))"
"$program" >"$out/$name.log" 2>"$out/$name.err" </dev/null &
pid=$!
pids+=($pid)
case $name in
  hallor) title=Hallor ;;
  *) title=Zantu ;;
esac
# (A search can fail when a window it looks at vanishes meanwhile, as the
# splash window does: it is repeated.)
wid=""
titled() {
  running || return 0
  wid=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1)
  [ -n "$wid" ]
}
wait_for 90 titled
running || fail "the program ended early"
[ -n "$wid" ] || fail "no window titled $title appeared"
geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
  WIDTH=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
  HEIGHT=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}
maximised() { geometry "$wid"; [ "$WIDTH" -gt $(( swidth / 2 )) ] && [ "$HEIGHT" -gt $(( sheight / 2 )) ]; }
wait_for 60 maximised
xdotool windowfocus --sync "$wid" 2>/dev/null || true

has_picture() { picture "$1" && [ "$(ink "$1" "${PW}x${PH}+${PL}+${PT}")" -gt 2000 ]; }
settle first 20 has_picture || fail "nothing was drawn without a pointer move"
picture "$out/first.png" || fail "no picture in the window"
echo "gui wm ($name $screen $layout): picture ${PW}x${PH} at ${PL},${PT} in the window ${WIDTH}x${HEIGHT} at ${X},${Y}"
px=$(( swidth / 2 - PL )); py=$(( sheight / 2 - PT ))

# The key of a Russian letter on this layout, for xdotool.
letter_key() {   # letter_key CYRILLIC_KEYSYM LATIN_KEY
  if [ "$layout" = ru ]; then echo "$1"; else echo "$2"; fi
}

end_program() {   # waits for the program to end by itself, then checks how
  ended() { ! running; }
  wait_for 60 ended || fail "the program did not end"
  wait "$pid"; status=$?
  grep -q 'LeakSanitizer' "$out/$name.err" && fail "leaks at exit (see $out/$name.err)"
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

if [ "$name" = hallor ]; then
  # "Далее" whole, as the headless driver draws it at the same client size.
  "$headless" --size "${PW}x${PH}" "move px $px $py" "shot $out/reference.png" >/dev/null ||
    fail "the headless driver failed"
  n=$(differ "$out/first.png" "$(crop_screen 700 500 790 570)" "$out/reference.png" "$(crop_client 700 500 790 570)")
  [ "${n:-1}" -lt 20 ] || fail "\"Далее\" differs from the headless picture in $n pixels"
  [ "$(ink "$out/first.png" "$(crop_screen 710 515 775 560)")" -gt 30 ] || fail "no \"Далее\" on the picture"
  [ "$(ink "$out/first.png" "$(crop_screen 755 340 780 500)")" -gt 150 ] || fail "no time gauge on the picture"

  # Cyrillic typed into each field of the card (clicked first, but the
  # surname, active from the start) reaches it whole.
  # The active field's label is red.  A click reaches the program only when
  # the window manager lets it through, and xdotool typing letters the
  # layout lacks remaps the keyboard for each one, which keeps openbox busy:
  # a click made right after such typing can arrive after the next keys.
  # So each click is waited for before typing on.
  #
  # On the Latin layout the Russian one is there as a second group, as a
  # Russian user has it: xdotool types a letter the layout lacks by binding
  # it to a spare key for that one press, and a program that is busy when
  # the press comes translates it after the binding is gone.  That loses
  # the key in any program; a real keyboard never rebinds its keys.
  [ "$layout" = us ] && { setxkbmap -layout us,ru || fail "cannot add the Russian layout"; }
  fields=("200 166 130 155 415 178 295 136 Иванов" "200 211 130 200 325 223 295 181 Пётр"
          "200 256 130 245 370 268 294 226 Ильич" "180 301 130 290 260 313 265 290 12-3ку")
  script=("move px $px $py")
  i=0
  for f in "${fields[@]}"; do
    read -r cx cy x1 y1 x2 y2 lx ly text <<<"$f"
    if [ $i -gt 0 ]; then
      xdotool mousemove "$(( PL + cx * PW / 800 ))" "$(( PT + cy * PH / 600 ))" click 1
      script+=("click $cx $cy")
      active() {
        convert "$1" -crop "$(crop_screen "$lx" "$ly" $(( lx + 110 )) $(( ly + 16 )))" +repage \
          -fx 'r > 0.7 && g < 0.3 && b < 0.3' -format '%[fx:int(mean*w*h+0.5)]' info: | awk '{ exit !($1 > 10) }'
      }
      settle "click-$i" 10 active || fail "the click on field $(( i + 1 )) of the card did not make it active"
    fi
    xdotool type --delay 60 "$text"
    for (( k = 0; k < ${#text}; k++ )); do script+=("char ${text:k:1}"); done
    i=$(( i + 1 ))
  done
  "$headless" --size "${PW}x${PH}" "${script[@]}" "shot $out/typed-reference.png" >/dev/null ||
    fail "the headless driver failed on the typing"
  check_fields() {
    for f in "${fields[@]}"; do
      read -r cx cy x1 y1 x2 y2 lx ly text <<<"$f"
      n=$(differ "$1" "$(crop_screen $(( x1 + 2 )) $(( y1 + 2 )) $(( x2 - 2 )) $(( y2 - 2 )))" \
                 "$out/typed-reference.png" "$(crop_client $(( x1 + 2 )) $(( y1 + 2 )) $(( x2 - 2 )) $(( y2 - 2 )))")
      [ "${n:-1}" -lt 10 ] || { echo "field with '$text': $n pixels differ" >"$out/fields.txt"; return 1; }
    done
    return 0
  }
  settle typed 10 check_fields || fail "typed text did not reach the card whole: $(cat "$out/fields.txt")"

  # Titles that share a letter: Alt+В opens ВЫХОД, Alt+В again moves on to
  # ВИД further right; ESC closes it.
  # (Below the menu bar: Alt underlines the letters of every title.)
  menu_box() {   # menu_box FILE: the left x and width of the menu opened since the picture "typed"
    convert "$out/typed.png" "$1" -compose difference -composite -threshold 5% \
      -crop "${WIDTH}x$(( HEIGHT / 3 ))+${X}+$(( Y + 40 ))" -trim -format '%X %w' info: 2>/dev/null |
      awk -v x0="$X" '{ sub(/^\+/, "", $1); print $1 - x0, $2 }'
  }
  # Each press waits until its menu is seen open (the second one further
  # right than the first), ESC until no menu is.
  ex="" ew=""
  first_menu() { read -r ex ew < <(menu_box "$1"); [ "${ew:-0}" -gt 40 ]; }
  second_menu() { read -r vx vw < <(menu_box "$1"); [ "${vw:-0}" -gt 40 ] && [ "${vx:-0}" -gt $(( ${ex:-0} + 60 )) ]; }
  no_menu() { local mx mw; read -r mx mw < <(menu_box "$1"); [ "${mw:-0}" -le 40 ]; }
  xdotool key "alt+$(letter_key Cyrillic_ve d)"
  settle exit-menu 60 first_menu
  xdotool key "alt+$(letter_key Cyrillic_ve d)"
  settle view-menu 60 second_menu
  xdotool key Escape
  settle menu-closed 60 no_menu || fail "ESC did not close the menu"
  read -r ex ew < <(menu_box "$out/exit-menu.png")
  read -r vx vw < <(menu_box "$out/view-menu.png")
  [ "${ew:-0}" -gt 40 ] && [ "${vw:-0}" -gt 40 ] || fail "Alt+В twice did not open two menus ($ex $ew, $vx $vw)"
  [ "${vx:-0}" -gt $(( ${ex:-0} + 60 )) ] || fail "the second Alt+В opened the menu at x $vx, not ВИД right of ВЫХОД at $ex"
  running || fail "the program ended on Alt+В"

  # The settings dialog has its title, and a drag on its title bar moves
  # it: Alt+Н opens НАСТРОЙКА, once it is seen open С (the one entry of
  # that letter) chooses "Стиль  тестирования"; ESC closes the dialog again.
  xdotool key "alt+$(letter_key Cyrillic_en y)"
  settle settings-menu 60 first_menu || fail "Alt+Н opened no menu"
  xdotool key "$(letter_key Cyrillic_es c)"
  dialog=""
  dialog_shown() { dialog=$(xdotool search --onlyvisible --name '^Стиль тестирования$' 2>/dev/null | head -n 1); [ -n "$dialog" ]; }
  wait_for 60 dialog_shown || fail "the settings dialog did not open with its title"
  read -r _ _ _ _ dt _ < <(xprop -id "$dialog" _NET_FRAME_EXTENTS | tr -d ',')
  [ "${dt:-0}" -gt 10 ] || fail "the settings dialog has no title bar (frame top ${dt:-none})"
  geometry "$dialog"
  dx=$X dy=$Y
  xdotool mousemove "$(( dx + WIDTH / 2 ))" "$(( dy - dt / 2 ))" mousedown 1
  for k in 1 2 3 4 5 6; do xdotool mousemove "$(( dx + WIDTH / 2 - 10 * k ))" "$(( dy - dt / 2 + 8 * k ))"; done
  xdotool mouseup 1
  moved() { geometry "$dialog"; [ "$X" -eq $(( dx - 60 )) ] && [ "$Y" -eq $(( dy + 48 )) ]; }
  wait_for 60 moved || fail "a drag on its title bar did not move the settings dialog (${dx},${dy} to ${X},${Y})"
  xdotool key Escape
  dialog_gone() { ! dialog_shown; }
  wait_for 60 dialog_gone || fail "ESC did not close the settings dialog"
  geometry "$wid"
  running || fail "the program ended with the settings dialog"

  # The window has its own icon.  Un-maximised (openbox: a double click on
  # the title bar), the window with its frame fits the screen, and it gets
  # no narrower than its menu bar, with no complaint from GTK.
  xprop -id "$wid" _NET_WM_ICON 2>/dev/null | grep -q '_NET_WM_ICON(CARDINAL)' || fail "the window has no icon"
  read -r _ _ fl fr ft fb < <(xprop -id "$wid" _NET_FRAME_EXTENTS | tr -d ',')
  xdotool mousemove "$(( swidth / 2 ))" "$(( Y - ft / 2 ))" click --repeat 2 --delay 80 1
  maximised_width=$WIDTH
  restored() { ! xprop -id "$wid" _NET_WM_STATE | grep -q MAXIMIZED; }
  wait_for 60 restored || fail "a double click on the title bar did not un-maximise the window"
  # The window manager gives the window its new size after the state.
  new_size() { geometry "$wid"; [ "$WIDTH" -ne "$maximised_width" ]; }
  wait_for 60 new_size
  read -r _ _ fl fr ft fb < <(xprop -id "$wid" _NET_FRAME_EXTENTS | tr -d ',')
  [ $(( X - fl )) -ge 0 ] && [ $(( Y - ft )) -ge 0 ] && [ $(( X + WIDTH + fr )) -le "$swidth" ] &&
    [ $(( Y + HEIGHT + fb )) -le "$sheight" ] ||
    fail "the un-maximised window (${WIDTH}x${HEIGHT} at ${X},${Y}, frame $fl $fr $ft $fb) does not fit the screen"
  shoot restored
  restored_width=$WIDTH restored_height=$HEIGHT
  xdotool windowsize "$wid" 120 300
  resized() { geometry "$wid"; [ "$WIDTH" -ne "$restored_width" ] || [ "$HEIGHT" -ne "$restored_height" ]; }
  wait_for 60 resized || fail "the window kept its size ${WIDTH}x${HEIGHT} when asked for 120x300"
  [ "$WIDTH" -gt 200 ] || fail "the window became $WIDTH pixels wide, narrower than its menu bar"
  grep -q 'Gtk-CRITICAL' "$out/$name.err" && fail "GTK complained: $(grep -m 1 'Gtk-CRITICAL' "$out/$name.err")"

  # Alt with В opens ВЫХОД, and Alt with З in it ends the program.
  settle small 60 true
  xdotool key "alt+$(letter_key Cyrillic_ve d)"
  menu_over() { [ "$(compare -metric AE "$out/small.png" "$1" null: 2>&1 | cut -d' ' -f1)" -gt 300 ]; }
  settle menu 60 menu_over || fail "Alt+В opened no menu on the small window"
  running || fail "the program ended on Alt+В"
  xdotool key "alt+$(letter_key Cyrillic_ze p)"
  end_program
else
  # Alt with a menu's letter opens that menu: ФАЙЛ at the left, СПРАВКА
  # further right.  ESC closes it again.
  # The box of what differs from the first picture in the upper half of the
  # window: bx (from the window's left) by bw bh.
  change_box() {   # change_box FILE
    convert "$out/first.png" "$1" -compose difference -composite -threshold 5% \
      -crop "${WIDTH}x$(( HEIGHT / 2 ))+${X}+${Y}" -trim -format '%X %Y %w %h' info: >"$out/box" 2>/dev/null
    read -r bx by bw bh <"$out/box"
    bx=${bx#+}; bx=$(( ${bx:-0} - X ))
  }
  menu_open() { change_box "$1"; [ "${bw:-0}" -gt 60 ] && [ "${bh:-0}" -gt 20 ]; }
  menu_closed() { ! menu_open "$1"; }
  menu_opens() {   # menu_opens KEY NAME MIN_X MAX_X
    xdotool key "alt+$1"
    settle "$2" 60 menu_open || fail "Alt+$1 opened no menu"
    change_box "$out/$2.png"
    local at=$bx
    xdotool key Escape
    settle "$2-closed" 60 menu_closed || fail "ESC did not close the menu of Alt+$1"
    [ "$at" -ge "$3" ] && [ "$at" -le "$4" ] || fail "Alt+$1 opened a menu at x $at, not $2"
  }
  menu_opens "$(letter_key Cyrillic_ef a)" file 0 30
  menu_opens "$(letter_key Cyrillic_es c)" help 120 400
  # Entries that share a letter: in СПРАВКА, К first chooses "К сведению",
  # a second К moves on to "Каким образом"; ENTER picks the chosen one.
  # The keys go to the menu once it is seen open, and in order.
  dialog_opens() {   # dialog_opens TITLE KEY...: Alt+С, the keys, then the dialog TITLE is shown
    local title=$1
    shift
    xdotool key "alt+$(letter_key Cyrillic_es c)"
    settle help-menu 60 menu_open || fail "Alt+С opened no menu"
    xdotool key --delay 100 "$@"
    shown() { [ -n "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)" ]; }
    gone() { ! shown; }
    wait_for 60 shown || fail "Alt+С then $* did not open the dialog \"$title\""
    xdotool key Escape
    wait_for 60 gone || fail "ESC did not close the dialog \"$title\""
  }
  ka=$(letter_key Cyrillic_ka r)
  dialog_opens "К сведению" "$ka" Return
  dialog_opens "Каким образом" "$ka" "$ka" Return
  running || fail "the program ended while its menus were tried"
  settle contents 5 has_picture || fail "the contents did not come back after the menus"

  # ENTER opens chapter 1; one click on the down arrow scrolls one row (180
  # design units): the new first row is the old second, the new second the
  # old third.
  xdotool key Return
  changed() { [ "$(differ "$out/contents.png" "${PW}x${PH}+${PL}+${PT}" "$1" "${PW}x${PH}+${PL}+${PT}")" -gt 1000 ]; }
  settle grid 10 changed || fail "ENTER did not open the chapter"
  xdotool mousemove "$(( X + WIDTH - 8 ))" "$(( Y + HEIGHT - 8 ))" click 1
  moved() { [ "$(differ "$out/grid.png" "${PW}x${PH}+${PL}+${PT}" "$1" "${PW}x${PH}+${PL}+${PT}")" -gt 1000 ]; }
  settle scrolled 10 moved || fail "a click on the down arrow scrolled nothing"
  # A row is 180 design units: a pixel more or less, as the rows' positions
  # are cut to whole pixels, and so are the lines of the sketches: a row
  # agrees with the old one below it but for a few percent of its pixels
  # (another row differs in most of its ink).
  row=$(( 180 * PH / 600 ))
  bw=$(( 760 * PW / 800 )); bh=$(( 160 * PH / 600 )); bx=$(( PL + 20 * PW / 800 ))
  for r in 0 1; do
    top=$(( PT + (10 + 180 * r) * PH / 600 ))
    best=""
    for shift in $(( row - 1 )) "$row" $(( row + 1 )); do
      same=$(differ "$out/scrolled.png" "${bw}x${bh}+${bx}+${top}" "$out/grid.png" "${bw}x${bh}+${bx}+$(( top + shift ))")
      [ -z "$best" ] || [ "$same" -lt "$best" ] && best=$same
    done
    [ "${best:-1}" -lt $(( bw * bh / 50 )) ] || fail "after the arrow click row $(( r + 1 )) is not the old row $(( r + 2 )) ($best pixels differ)"
  done
  xdotool key Escape
  contents() { xdotool getwindowname "$wid" 2>/dev/null | grep -q 'ГЕОМЕТРИЯ  *Zantu'; }
  wait_for 60 contents || fail "ESC from the chapter did not return to the contents"
  xdotool key Escape
  end_program
fi

echo "gui wm ($name $screen $layout): passed; screenshots in $out"
exit 0
