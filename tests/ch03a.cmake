# Chapter 3, cards and illustrations 3.1-3.9: the grid redraws of the cards
# and the text pages under the text command, read back from the headless
# program.
if(TARGET morlin-headless)
  add_executable(ch03a_tests ${CMAKE_CURRENT_LIST_DIR}/ch03a_cards_pages.cpp)
  target_link_libraries(ch03a_tests PRIVATE GTest::gtest_main)
  target_compile_definitions(ch03a_tests PRIVATE MORLIN_HEADLESS="$<TARGET_FILE:morlin-headless>")
  add_dependencies(ch03a_tests morlin-headless)
  gtest_discover_tests(ch03a_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch03 TIMEOUT 300)
endif()

# The same pages measured on the screen inside the program, and the points
# the constructions of 3.4-3.9 find.
if(TARGET morlin_app AND TARGET morlin_driver)
  add_executable(ch03a_page_tests ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/ch03a_page_widths.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/ch03a_constructions.cpp)
  target_link_libraries(ch03a_page_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch03a_page_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch03)
endif()
