# Chapter 7, items 1-10: the press counts of the key-frame illustrations,
# the arcs of connection of 7.5 where E' stands straight above or below O',
# the meeting of 7.8's curve pieces, and the base line of 7.4 after the
# rolling circle is erased.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH07A_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch07a_*.cpp)
  add_executable(ch07a_tests ${CH07A_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch07a_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch07a_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch07)
endif()
