#!/usr/bin/env bash
# The spelling check: every word the programs display, against hunspell's
# Russian dictionary (Debian's hunspell-ru) and the project's own word list,
# tools/spelling-words.txt (the course's terms, names, abbreviations and
# letter names that the dictionary lacks).
#
#   bash tools/spelling.sh BUILD_DIR     checks what the picture record's walk
#                                        shows: every text drawn for every
#                                        picture of Morlin at 800x600 and its
#                                        window titles, Hallor's card, pages,
#                                        reference answers and about panel,
#                                        and the texts of both programs' menus
#                                        and dialogs (resources/)
#   bash tools/spelling.sh --texts FILE  checks FILE alone (lines as
#                                        morlin-bench --texts writes them)
#
# Prints each unknown word with the pictures it shows in (NAME as the record
# names them: "7.2-3" is item 7.2 after three presses, "hallor-page8" ...,
# a menu's or dialog's text by its source line) and exits with 1 when there
# is one; with 2 when the check cannot run.  tools/spelling.pl says how the
# words are taken from the texts (a word hyphenated at a line's end is
# joined with the start of the next line).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
words=$root/tools/spelling-words.txt

usage() {
  echo "usage: spelling.sh BUILD_DIR | --texts FILE" >&2
  exit 2
}
[ $# -ge 1 ] || usage
if ! command -v hunspell > /dev/null; then
  echo "spelling: hunspell is not installed (bash tools/setup.sh --install-only installs it)" >&2
  exit 2
fi

if [ "$1" = --texts ]; then
  [ $# -eq 2 ] || usage
  exec perl "$root/tools/spelling.pl" "$words" "$2"
fi
[ $# -eq 1 ] || usage
bin=$1/bin
for program in morlin-bench hallor-headless; do
  [ -x "$bin/$program" ] || { echo "spelling: $bin/$program is missing (build first)" >&2; exit 2; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# shellcheck source=tools/hallor_pages.sh
. "$root/tools/hallor_pages.sh"
# At each of Hallor's pictures: the texts drawn since the one before, the
# window title, then the picture's name (record prints it first on its line).
hallor_texts() { printf 'texts\nreport\nrecord %s\n' "$1"; }

"$bin/morlin-bench" --size 800x600 --record /dev/null --texts "$scratch/morlin.txt" > /dev/null &
morlin=$!
hallor_pages_script hallor_texts > "$scratch/hallor.script"
"$bin/hallor-headless" --size 800x600 --time 2026-09-01T09:00:00 -f "$scratch/hallor.script" > "$scratch/hallor.out"
wait "$morlin" || { echo "spelling: morlin-bench failed" >&2; exit 2; }

# Hallor's lines in the same form as Morlin's: each text of a picture as a
# page text (its ink unknown: its x on both sides), the title as a title.
# The card filled in is left out: its texts are the name and group the
# script typed, drawn a keystroke at a time.
perl -ne '
  if (/^text: (-?\d+) (-?\d+) (\d+) (.+?) (-?\d+) (\d+): (.*)$/) {
    push @lines, "\tpage\t$1\t$2\t$3\t$4\t$5\t$6\t$1\t$2\t$1\t$2: $7";
  } elsif (/^title: (.*)$/) {
    push @lines, "\ttitle\t$1";
  } elsif (/^(hallor-\S+) [0-9a-f]+ [0-9a-f]+$/) {
    print "$1$_\n" for $1 eq "hallor-card-filled" ? () : @lines;
    @lines = ();
  }
' "$scratch/hallor.out" > "$scratch/hallor.txt"

# The menus' and dialogs' texts: every string of resources/ but for the
# lines of comments and includes, each named by its file and line.
(cd "$root" && perl -ne '
  next if m{^\s*(//|#)};
  while (/"((?:[^"\\]|\\.)*)"/g) { print "$ARGV:$.\ttext\t$1\n"; }
  close ARGV if eof;
' resources/*.cpp) > "$scratch/resources.txt"

perl "$root/tools/spelling.pl" "$words" "$scratch/morlin.txt" "$scratch/hallor.txt" "$scratch/resources.txt"
