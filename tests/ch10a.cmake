# Chapter 10, items 1-13: the points the constructions find, the counts of
# the level planes and the dense sweeps at every size, and the text pages
# inside the right margin, measured inside the program.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH10A_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch10a_*.cpp)
  add_executable(ch10a_tests ${CH10A_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch10a_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch10a_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch10)
endif()
