#!/usr/bin/env bash
# The typing check against a small texts file (tests/typing/texts.txt,
# lines as morlin-bench --texts writes them): as it stands it passes (a
# term written apart, a line broken at a word's hyphen and one inside a
# term's participle, compounds with their hyphens, a chain of points with
# dashes, a formula's minus and one that opens its line, a negative
# number, the Symbol face's minus between blanks, a question mark at its
# word, brackets round names and indices, lengths and names without blanks
# inside them, names set as runs close together and barred names a few
# units apart, a product of quantities after a Greek sign, an index as a
# run of its own, a dash that ends a line, two adjectives in relation with
# their dash, words a few blanks after a marker on their line, a
# continuation line at its margin between two paragraphs' first lines, a
# heading that opens with blanks); each slip planted below fails it, and
# the check names the rule, the text and the picture.
#
#   bash tests/typing_check.sh
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/planted_checks.sh" "$root/tools/typing.sh" "$root/tests/typing/texts.txt"

check "as typed" "" 0 '^typing: no typing slip$'
question='^typing: a blank before "\?" or "!": '
check "a blank before ?" 's/решений?/решений ?/' 1 "$question\"Сколько  возможно  решений \?\": 14\.38-0\$"
check "a blank before !" 's/решений?/решений !/' 1 "$question\"Сколько  возможно  решений !\": 14\.38-0\$"
hyphen='^typing: a hyphen with blanks between two words, numbers or names: '
check "a compound's hyphen" 's/горизонтально проецирующие/горизонтально - проецирующие/' 1 \
  "$hyphen\"К примеру,  все  горизонтально - проецирующие\": 1\.9-0\$"
check "a chain of points" "s/ 2 – 4 – B'/ 2 - 4 – B'/" 1 "$hyphen\" 2 - 4 – B' – 5\": 15\.9-15\$"
check "a formula's minus" 's/(R − d)/(R - d)/' 1 "$hyphen\"y = \(R - d\) cos f\.\": 7\.4-24\$"
check "a continuation line" 's/405\t224\t498\t240: отрезку/410\t224\t503\t240:  отрезку/' 1 \
  '^typing: a continuation line that opens with a blank: " отрезку  AB\.": 1\.6-0$'
bracket='^typing: a blank just inside a bracket: '
check "a blank after a bracket" 's/: (s,$/: ( s,/' 1 "$bracket\"\( s,\": 1\.11-3\$"
check "a run after a bracket" 's/: a, b$/:  a, b/' 1 "$bracket\"S \( a, b\": 14\.69-9\$"
check "a blank before a closing bracket" 's/: (L$/: (L  )/' 1 "$bracket\"\(L  \)\": 16\.18-12\$"
name='^typing: a blank inside a name: '
check "a blank inside a length" "s/|m'h'|/|m' h'|/" 1 "$name\"m' \\|\\| h',  \\|m' h'\\| = \\|PQ\\|  =>  A'\": 4\.19-1\$"
check "a blank inside a name before =" 's/: MN  =/: M N  =/' 1 "$name\"M N  =\": 3\.4-0\$"
check "blanks between a name's capitals" 's/: MBAC$/: M B A C/' 1 "$name\"M B A C\": 7\.15-35\$"
check "a name's runs a word space apart" "s/634\t366\t653\t378: B''/636\t366\t655\t378: B''/" 1 \
  "$name\"A''B''\": 14\.65-1\$"
check "a capital a word space after an index" 's/501\t139\t515\t150: M$/508\t139\t522\t150: M/' 1 \
  "$name\"1M\": 15\.10-14\$"
check "an index typed as a digit" 's/444\t34\t454\t45: F$/444\t34\t462\t45: F1./' 1 \
  '^typing: an index typed as a digit: "F1\.": 16\.26-29$'
check "a hyphen as a dash at a line's end" 's/698\t191\t707\t192: –$/698\t191\t703\t192: -/' 1 \
  '^typing: a hyphen as a dash at the end of a line: "-": 14\.70-1$'
minus='^typing: a minus set apart from what it negates: '
check "a minus apart in a bracket" 's/(−c, 0)/(− c, 0)/' 1 "$minus\"\(− c, 0\)\": 7\.15-0\$"
check "a label's minus apart" 's/: −z$/: − z/' 1 "$minus\"− z\": 14\.25-12\$"
chain="^typing: a chain's dash not between single blanks: "
check "a chain's dash with two blanks after it" "s/ 4 – B'/ 4 –  B'/" 1 "$chain\" 2 – 4 –  B' – 5\": 15\.9-15\$"
check "a chain's name touching its dash" 's/40\t94\t58\t105: C\*/36\t94\t54\t105: C*/' 1 \
  "$chain\"8 –C\\*\": 16\.20-33\$"
check "a chain's name two blanks after its dash" 's/40\t94\t58\t105: C\*/43\t94\t61\t105: C*/' 1 \
  "$chain\"8 –C\\*\": 16\.20-33\$"
check "two adjectives joined by a hyphen" 's/фронтальной – горизонтальной/фронтальной-горизонтальной/' 1 \
  '^typing: two inflected adjectives joined by a hyphen: "нию  фронтальной-горизонтальной  плоскостей": 1\.5-3$'
term='^typing: an adverb in -о joined to its participle by a hyphen: '
check "a term's hyphen" 's/горизонтально проецирующие/горизонтально-проецирующие/' 1 \
  "$term\"К примеру,  все  горизонтально-проецирующие\": 1\.9-0\$"
check "a term's hyphen at a line's end" 's/используя горизонтально$/используя горизонтально-/' 1 \
  "$term\"со сферой, используя горизонтально- проецирующую плоскость через\": 4\.20-10\$"
check "a term's hyphen before a broken participle" 's/фронтально про-$/фронтально-про-/' 1 \
  "$term\"\(представлен двумя фронтально-про- ецирующими плоскостями\) и падаю-\": 4\.29-0\$"

finish
