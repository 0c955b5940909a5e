# Chapter 4, illustrations 4.1-4.17: the text pages measured on the screen
# inside the program, and the points the constructions find.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH04A_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch04a_*.cpp)
  add_executable(ch04a_tests ${CH04A_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch04a_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch04a_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch04)
endif()
