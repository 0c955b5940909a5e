# Chapter 5, items 18-25: the constructed points of the illustrations and
# the text pages inside the right margin, measured inside the program.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH05B_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch05b_*.cpp)
  add_executable(ch05b_tests ${CH05B_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch05b_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch05b_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch05)
endif()
