# Chapter 7, items 11-18: the exercise 7.18 played by clicks, the text pages
# inside the right margin, and the constructions of the illustrations 7.11
# to 7.17.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  file(GLOB CH07B_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch07b_*.cpp)
  add_executable(ch07b_tests ${CH07B_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch07b_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch07b_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch07 TIMEOUT 600)
endif()
