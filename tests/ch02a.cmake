# Chapter 2, illustrations 2.1-2.9: text pages at several window sizes, read
# back from the headless program.
if(TARGET morlin-headless)
  add_executable(ch02a_tests ${CMAKE_CURRENT_LIST_DIR}/ch02a_pages.cpp)
  target_link_libraries(ch02a_tests PRIVATE GTest::gtest_main)
  target_compile_definitions(ch02a_tests PRIVATE MORLIN_HEADLESS="$<TARGET_FILE:morlin-headless>")
  add_dependencies(ch02a_tests morlin-headless)
  gtest_discover_tests(ch02a_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch02 TIMEOUT 300)
endif()

# Chapter 2, illustrations 2.1-2.9, run inside the program and read off the
# screen: every text page measured at several window sizes, and the lines
# that painting over in white must leave whole.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  add_executable(ch02a_screen_tests
    ${CMAKE_CURRENT_LIST_DIR}/ch02a_page_widths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ch02a_erasing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch02a_screen_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch02a_screen_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch02 TIMEOUT 600)
endif()
