# Hallor's pages in one script for hallor-headless: the card filled in and
# accepted, pages 1 to 9 before and after their answers are arranged, the
# final page; then the reference answers and the about panel.  Sourced by
# tools/shots.sh and tools/record.sh.
#
#   hallor_pages_script EMIT   prints the script; at each picture it calls
#                              EMIT NAME, which prints the command that
#                              keeps that picture (a shot, a record line)
hallor_pages_script() {
  local emit=$1
  echo "move 400 300"
  "$emit" hallor-card
  for c in П е т р о в; do echo "char $c"; done
  echo "click 200 205"; for c in И в а н; do echo "char $c"; done
  echo "click 180 300"; for c in 1 2 - к; do echo "char $c"; done
  "$emit" hallor-card-filled
  echo "click 165 466"
  for page in 1 2 3 4 5 6 7 8 9; do
    "$emit" "hallor-page$page"
    echo "solve"
    "$emit" "hallor-page$page-solved"
    echo "click 742 525"
  done
  "$emit" hallor-final
  echo "press"
  echo "char 0"
  for page in 1 2 3 4 5 6 7 8 9; do
    "$emit" "hallor-reference$page"
    echo "click 742 525"
  done
  echo "menu 40010"
  "$emit" hallor-about
}
