# The spelling check (tools/spelling.sh) against a texts file of its own:
# it passes on words spelled right and names each planted misspelling with
# its picture.  It needs hunspell and its Russian dictionary, which
# tools/setup.sh installs.  The check of everything the programs show runs
# in .ci/run.
add_test(NAME spelling.planted_misspellings COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/spelling_check.sh)
set_tests_properties(spelling.planted_misspellings PROPERTIES LABELS spelling TIMEOUT 60)
