# The typing check (tools/typing.sh): against a texts file of its own it
# passes as typed and names each planted slip with its rule and picture;
# over every text the record's walk still shows at 800x600 it finds none
# (the rules tools/typing.pl lists: blanks, hyphens, dashes and minus
# signs, names and their indices, the spelling of terms, continuation lines
# and brackets).
add_test(NAME typing.planted_slips COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/typing_check.sh)
set_tests_properties(typing.planted_slips PROPERTIES LABELS typing TIMEOUT 60)
if(TARGET morlin-bench)
  add_test(NAME typing.shown_texts_800x600 COMMAND bash ${CMAKE_SOURCE_DIR}/tools/typing.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(typing.shown_texts_800x600 PROPERTIES LABELS typing TIMEOUT 900)
endif()
