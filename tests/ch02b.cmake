# Chapter 2, items 10-18: the exercise 2.18 played by clicks and the text
# pages of 2.10-2.17 read back.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  add_executable(ch02b_tests
    ${CMAKE_CURRENT_LIST_DIR}/ch02b_exercise.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ch02b_pages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ch02b_page_widths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch02b_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch02b_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch02 TIMEOUT 600)
endif()
