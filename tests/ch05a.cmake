# Chapter 5, items 1-17: the constructed points of the illustrations, the
# text pages inside the right margin, and the second view of 5.1 on wide
# windows, measured inside the program.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH05A_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch05a_*.cpp)
  add_executable(ch05a_tests ${CH05A_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch05a_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch05a_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch05)
endif()
