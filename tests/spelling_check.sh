#!/usr/bin/env bash
# The spelling check against a small texts file (tests/spelling/texts.txt,
# lines as morlin-bench --texts writes them): spelled right it passes; each
# misspelling planted in it fails the check, which names the word and the
# picture it shows in.  The plants: 7.2's caption, the second half of a
# word hyphenated at a line's end, a Latin C that stands for the Cyrillic
# one, and names of points written with Cyrillic letters that look like
# Latin ones (alone, with primes, two and three letters, mixed with Latin
# ones, an axis) and a Cyrillic х for the times sign.  The fixture's
# Russian one-letter words, heading, abbreviations, initials and section
# letters written in the same capitals pass.
#
#   bash tests/spelling_check.sh
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/planted_checks.sh" "$root/tools/spelling.sh" "$root/tests/spelling/texts.txt"

check "spelled right" "" 0 '^spelling: no unknown word'
check "7.2's caption" 's/Конические/Коническме/' 1 '^spelling: Коническме: 7\.2-0$'
check "a line's end joined" 's/: лению  диагонали/: нию  диагонали/' 1 '^spelling: направнию: 12\.10-1$'
check "a Latin letter in a word" 's/: Следы/: Cледы/' 1 '^spelling: Cледы: 1\.12-7$'
name='^spelling: a name with a Cyrillic letter'
check "a point's name" 's/точка  C  принадлежит/точка  С  принадлежит/' 1 "$name: С: 1\.6-9\$"
check "a name with primes" "s/: A'\$/: А'/" 1 "$name: А': 7\.2-2\$"
check "a segment's name" 's/отрезку  AB/отрезку  АВ/' 1 "$name: АВ: 1\.6-9\$"
check "a name mixing the alphabets" 's/диагонали   BH/диагонали   BН/' 1 "$name: BН: 12\.10-1\$"
check "a line's name with primes" "s/прямую m''/прямую m'' и с''/" 1 "$name: с'': 1\.6-9\$"
check "a name after a sentence's first word" 's/К  точке  O/К  точке  О/' 1 "$name: О': 1\.6-9\$"
check "the times sign" 's/800 × 600/800 х 600/' 1 '^spelling: a Cyrillic х for the times sign ×: х: 1\.15-4$'

finish
