# The format check itself (tools/format.sh --check) on a scratch tree of its
# own: it passes on formatted files and names each unformatted one, the
# README's example included, with exit status 1.  Needs clang-format and git.
add_test(NAME format.check_names_unformatted_files COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/format_check.sh)
set_tests_properties(format.check_names_unformatted_files PROPERTIES LABELS format TIMEOUT 120)
