#!/usr/bin/env bash
# The page-lines check against a small texts file (tests/page_lines/texts.txt,
# eight pictures as morlin-bench --texts --shown writes them at 800x600):
# 9.2's line with a raised Σ, 4.8's two columns, 4.19's primes, 14.55's
# formula line "1) f₁ ∋ A, f₁ ∈ Γ => f''" (the Symbol face's "'" is ∋, no
# prime) and 14.65's "3) Π₅ ⊥ a₁ => A'', B''" (its index set at its a), two
# lines without a Cyrillic word or an "=", and 4.21's "2) B'' ∈ n'' ⊥ f''"
# (a name a word space after a raised sign taller than it, its term and not
# its index), pass;
# 16.1's "A*₁," and 16.4's "П₁," (indices hanging below their lines at
# 912x684 and 928x696, each comma at its index) and 7.15's formula line of
# powers (b², whose 2 begins where "(− a, 0)" of the line above ends, at
# 784x588) pass;
# 6.8's page with the names h₁, h₂ set at a fixed x far after "прямой" and
# "прямыми" holds two holes and commas apart from their indices, which the
# check names; each edit of the fixture below makes one fault more that it
# must name (a name on or against the word before it, a line past the
# picture's edge, in a window of the picture's size or one wider or taller
# than the 4:3 picture it shows, a prime or an index a blank from its letter, an index
# inside it, a sign in a line, a label drawn onto a line a later picture
# still shows).  Then morlin-bench --shown
# must carry a line onto the pictures that still show it, and only those:
# a text wiped, or printed over by a later press's letters, leaves them.
#
#   bash tests/page_lines_check.sh BUILD_DIR
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
checker=$1/bin/page-lines
fixture=$root/tests/page_lines/texts.txt
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# check NAME SED_EXPRESSION PATTERN...: the fixture changed by the sed
# expression ("" for none) must fail the check, and its faults must be
# exactly the lines matching the patterns, in order.  The window is
# 800x600, or $size where it is set.
check() {
  local name=$1 edit=$2
  shift 2
  sed "$edit" "$fixture" > "$scratch/texts.txt"
  if [ -n "$edit" ] && cmp -s "$fixture" "$scratch/texts.txt"; then
    echo "FAIL $name: the edit '$edit' changed nothing in the fixture"
    failures=$((failures + 1))
    return
  fi
  "$checker" "$scratch/texts.txt" "${size:-800x600}" > "$scratch/out.txt"
  local status=$?
  grep -v '^page-lines: ' "$scratch/out.txt" > "$scratch/faults.txt"
  local ok=true i=1
  [ "$status" -eq 1 ] || ok=false
  [ "$(wc -l < "$scratch/faults.txt")" -eq $# ] || ok=false
  for pattern in "$@"; do
    sed -n "${i}p" "$scratch/faults.txt" | grep -q -- "$pattern" || ok=false
    i=$((i + 1))
  done
  if $ok; then
    echo "ok $name"
  else
    echo "FAIL $name (exit $status, expected 1 with $# faults matching: $*):"
    cat "$scratch/out.txt"
    failures=$((failures + 1))
  fi
}

# The faults of the fixture as it stands: 6.8's names set at a fixed x,
# each a hole after the word before it, and each comma after its index a
# blank or more from it.
base=("^6\.8-1: mark apart: '1' and ',' 6 px" "^6\.8-1: hole: 'прямой' and 'h' "
  "^6\.8-1: mark apart: '1' and ',' 8 px" "^6\.8-1: hole: 'прямыми' and 'h' "
  "^6\.8-1: mark apart: '2' and ',' 15 px")
check "holes and marks after fixed-x names" "" "${base[@]}"
check "a comma on the word before it" \
  's/^\(6\.8-1\tpage\t\)702\(\t113\t.*: \.\)$/\1688\2/' \
  "^6\.8-1: mark apart: '1' and ','" "^6\.8-1: overlap: 'h' and '\.'" \
  "${base[@]:1}"
check "a line past the picture's edge" \
  's/^\(9\.2-0\tpage\t\)418\(\t120\t\)/\1600\2/' \
  "^9\.2-0: outside the picture: 'образующим.' inks 774 to 876 of 800" "${base[@]}"
# The texts stand in the picture's pixels: a 16:9 window of 1066x600 shows
# the 800x600 picture, and the word past its right edge is as far outside
# it as in a window of its size; a window of 800x800 shows it too, and a
# line set below its foot is outside it.
size=1066x600 check "a line past the picture's edge in a wider window" \
  's/^\(9\.2-0\tpage\t\)418\(\t120\t\)/\1600\2/' \
  "^9\.2-0: outside the picture: 'образующим.' inks 774 to 876 of 800" "${base[@]}"
size=800x800 check "a line below the picture in a taller window" \
  's/^\(9\.2-0\tpage\t418\t\)120\(\t.*\t\)125\(\t694\t\)141\(: .*\)$/\1590\2595\3611\4/' \
  "^9\.2-0: outside the picture: 'конус' inks rows 599 to 611 of 600" "^9\.2-0: outside the picture: 'по' " \
  "^9\.2-0: outside the picture: 'прямым' " "^9\.2-0: outside the picture: '–' " \
  "^9\.2-0: outside the picture: 'образующим.' inks rows 595 to 611 of 600" "${base[@]}"
# 9.2's italic m stands a blank after "прямая"; set back by 4 px, its ink
# comes within half a blank of the word's and the two read as one.
check "a name against the word before it" \
  's/^\(9\.2-0\tpage\t\)542\(\t298\t\)/\1538\2/' \
  "^9\.2-0: touch: 'прямая' and 'm' " "${base[@]}"
# 4.19's "| A' h' | ." holds its primes at their letters; a blank between
# the A and its prime sets the prime apart.
check "a prime a blank from its letter" \
  "s/^\(4\.19-1\tpage\t684\t.*\): | A' h' | \.$/\1: | A ' h' | ./" \
  "${base[@]}" "^4\.19-1: mark apart: 'A' and ''' "
# The index of 6.8's "прямой h₁," stands at its h: set a blank on, it
# stands apart from it (and its comma comes to it); set back into the h's
# box, it stands inside the letter (and its comma apart from it).
check "an index a blank from its letter" \
  's/^\(6\.8-1\tpage\t\)692\(\t146\t\)/\1699\2/' \
  "${base[@]:0:2}" "^6\.8-1: mark apart: 'h' and '1' 8 px" "${base[@]:3}"
check "an index inside its letter" \
  's/^\(6\.8-1\tpage\t\)692\(\t146\t\)/\1686\2/' \
  "${base[@]:0:2}" "^6\.8-1: index inside its letter: 'h' and '1'" "^6\.8-1: mark apart: '1' and ',' 14 px" \
  "${base[@]:3}"
# A sign drawn in a line (a page text of the face "sign", its ink its box)
# is a word of it: set into the hole after 6.8's "прямой" it closes that
# hole, set onto the word it overlaps it (and touches it, as every sign
# must not).
sign='6.8-1\tpage\t660\t136\t0\tsign\t21\t0\t664\t141\t677\t155: △'
check "a sign in the room after a word" \
  "s/^\(6\.8-1\tpage\t684\t136\t.*\)$/\1\n$sign/" \
  "${base[@]:0:1}" "${base[@]:2}"
check "a sign on the word before it" \
  "s/^\(6\.8-1\tpage\t684\t136\t.*\)$/\1\n${sign//664/652}/" \
  "^6\.8-1: sign touches: 'прямой' and '△'" "${base[@]:0:1}" "^6\.8-1: overlap: 'прямой' and '△'" "${base[@]:2}"
# A formula's line is read as a line of words is: 14.65's index 5 set
# back into its Π inks into the letter's foot, and a blank between the A
# and its primes sets them apart.
check "an index on its letter in a formula line" \
  's/^\(14\.65-1\tpage\t\)514\(\t444\t\)/\1509\2/' \
  "${base[@]}" "^14\.65-1: overlap: 'P' and '5'"
check "a prime a blank from its letter in a formula line" \
  "s/^\(14\.65-1\tpage\t570\t435\t.*\): =>  A'',  B''$/\1: =>  A ' ',  B''/" \
  "${base[@]}" "^14\.65-1: mark apart: 'A' and ''' .*(a blank before a prime)" \
  "^14\.65-1: mark apart: ''' and '',' .*(a blank before a prime)"
# An index that hangs below its line by more than half its rows (16.1's
# "A*₁," at 912x684, 16.4's "П₁," whose index begins at the П's foot)
# reads with its letter: the comma after it stands at the index, and an
# index set a blank on stands apart from its letter though it drops.
check "a comma a blank after a dropped index" \
  's/^\(16\.1-17\tpage\t\)244\(\t56\t.*\t\)245\(\t63\t\)326\(\t74: ,  тень пере-\)$/\1250\2251\3332\4/' \
  "${base[@]}" "^16\.1-17: mark apart: '1' and ',' 7 px"
check "a dropped index a blank from its letter" \
  's/^\(16\.4-1\tpage\t\)742\(\t23\t.*\t\)743\(\t26\t\)748\(\t35: 1\)$/\1747\2748\3753\4/' \
  "${base[@]}" "^16\.4-1: mark apart: 'П' and '1' 6 px" "^16\.4-1: overlap: '1' and ','"
# 4.19-2 shows 4.19-1's line again (the texts a picture's screen still
# shows): measured once, it passes; a label drawn onto it by the later
# press is that picture's overlap.
check "a label drawn onto a line shown before" \
  "s/^\(4\.19-2\tpage\t684\t.*\)$/\1\n4.19-2\tdrawing\t630\t250\t0\tTimes New Roman\t21\t3\t630\t255\t645\t267: B/" \
  "${base[@]}" "^4\.19-2: overlap: 'искомую' and 'B'"

# The texts a step's screen shows (morlin-bench --shown): 6.8's first
# page, grey from its second press on, stays on its screen at the third,
# which does not draw it again; 6.1's first list of places is gone from
# its screen when the next press turns the page.
bench=$1/bin/morlin-bench
"$bench" --size 800x600 --record /dev/null --texts "$scratch/own.txt" --chapters 6 > /dev/null
"$bench" --size 800x600 --record /dev/null --texts "$scratch/shown.txt" --shown --chapters 6 > /dev/null
holds() { grep -q -P "^$2\tpage\t.*: $3\$" "$1"; }
if holds "$scratch/shown.txt" '6\.8-3' 'Искомая  точка  принадлежит  плоскости,' &&
  ! holds "$scratch/own.txt" '6\.8-3' 'Искомая  точка  принадлежит  плоскости,' &&
  holds "$scratch/shown.txt" '6\.1-1' '1\)  Геометрическое  место  точек,  удалённых' &&
  ! holds "$scratch/shown.txt" '6\.1-2' '1\)  Геометрическое  место  точек,  удалённых'; then
  echo "ok the texts a screen still shows"
else
  echo "FAIL the texts a screen still shows: 6.8-3 lacks its first page's line, or 6.1-2 still holds 6.1-1's list"
  failures=$((failures + 1))
fi

# A text whose place a later press cleared and printed other words over in
# its colour is gone, though letters of those words fall on most of its
# few pixels: 6.14's "a." ends its third page, moved at step 7 into the
# second page's place, and at 1024x768 step 8's second page prints
# "прямой" over it.
"$bench" --size 1024x768 --record /dev/null --texts "$scratch/over614.txt" --shown --chapters 6 > /dev/null
if holds "$scratch/over614.txt" '6\.14-7' 'a\.' && ! holds "$scratch/over614.txt" '6\.14-8' 'a\.'; then
  echo "ok a text printed over by other words is gone"
else
  echo "FAIL a text printed over by other words is gone: 6.14-7 lacks its third page's \"a.\", or 6.14-8 still holds it"
  failures=$((failures + 1))
fi

# A text printed over by a later press: 1.11's fourth page clears the left
# column and prints "Часто применяется прямоугольная диметрия," where the
# first page's index z stood, so that the letters of the new line ink most
# of the old index's pixels in its colour.  The index leaves the texts of
# 1.11-3, while the z of the right page, which nothing covers, stays.
"$bench" --size 800x600 --record /dev/null --texts "$scratch/over.txt" --shown --chapters 1 > /dev/null
at() { grep -q -P "^$2	page	$3	$4	.*: $5\$" "$1"; }
if at "$scratch/over.txt" '1\.11-2' 274 405 z && ! at "$scratch/over.txt" '1\.11-3' 274 405 z &&
  at "$scratch/over.txt" '1\.11-3' 35 401 'Часто применяется прямоугольная диметрия,' &&
  at "$scratch/over.txt" '1\.11-3' 719 139 z; then
  echo "ok a text printed over by a later press"
else
  echo "FAIL a text printed over by a later press: 1.11-3 still shows the first page's index z under the fourth page"
  failures=$((failures + 1))
fi

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
