#!/usr/bin/env bash
# The typing check (tools/typing.pl says its rules: no blank before "?" or
# "!", no hyphen with blanks between two words, numbers or names, no blank
# inside a name, no index typed as a digit, no hyphen as a dash at a line's
# end, no minus set apart from what it negates, a chain's dash between
# single blanks, a dash between two adjectives in relation, a term's adverb
# in -о written apart from its participle, no continuation line that opens
# with a blank, no blank just inside a bracket) over what a reader sees:
#
#   bash tools/typing.sh BUILD_DIR       every text the record's walk still
#                                        shows at the end of each of its
#                                        steps at 800x600 (morlin-bench
#                                        --texts FILE --shown)
#   bash tools/typing.sh --texts FILE    FILE alone (lines as morlin-bench
#                                        --texts writes them)
#
# Prints each fault with the pictures it shows in and exits with 1 when
# there is one; with 2 when the check cannot run.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage() {
  echo "usage: typing.sh BUILD_DIR | --texts FILE" >&2
  exit 2
}
[ $# -ge 1 ] || usage
if [ "$1" = --texts ]; then
  [ $# -eq 2 ] || usage
  exec perl "$root/tools/typing.pl" "$2"
fi
[ $# -eq 1 ] || usage
bench=$1/bin/morlin-bench
[ -x "$bench" ] || { echo "typing: $bench is missing (build first)" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! "$bench" --size 800x600 --record /dev/null --texts "$scratch/texts.txt" --shown > /dev/null; then
  echo "typing: the walk failed" >&2
  exit 2
fi
perl "$root/tools/typing.pl" "$scratch/texts.txt"
