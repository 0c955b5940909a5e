#!/usr/bin/env bash
# The typing check against a small texts file (tests/typing/texts.txt,
# lines as morlin-bench --texts writes them): as it stands it passes (a
# compound with its hyphen, a line broken at a word's hyphen, a chain of
# points with dashes, a formula's minus, the Symbol face's minus between
# blanks, a question mark at its word, brackets round names and indices,
# lengths and names without blanks inside them,
# words a few blanks after a marker on their line, a continuation line at
# its margin between two paragraphs' first lines, a heading that opens
# with blanks); each slip planted below fails it, and the check names the
# rule, the text and the picture.
#
#   bash tests/typing_check.sh
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/planted_checks.sh" "$root/tools/typing.sh" "$root/tests/typing/texts.txt"

check "as typed" "" 0 '^typing: no typing slip$'
question='^typing: a blank before "\?" or "!": '
check "a blank before ?" 's/решений?/решений ?/' 1 "$question\"Сколько  возможно  решений \?\": 14\.38-0\$"
check "a blank before !" 's/решений?/решений !/' 1 "$question\"Сколько  возможно  решений !\": 14\.38-0\$"
hyphen='^typing: a hyphen with blanks between two words, numbers or names: '
check "a compound's hyphen" 's/горизонтально-проецирующие/горизонтально - проецирующие/' 1 \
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

finish
