# Chapter 3, items 16-18: the exercise 3.17 played by clicks and the
# sliding-tile game 3.18 played by clicks.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  file(GLOB CH03B_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch03b_*.cpp)
  add_executable(ch03b_tests ${CH03B_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch03b_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch03b_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch03 TIMEOUT 600)
endif()
