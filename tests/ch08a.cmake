# Chapter 8, surfaces: the text pages inside the right margin and the
# constructions that must hold on every window, measured inside the program.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH08A_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch08a_*.cpp)
  add_executable(ch08a_tests ${CH08A_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch08a_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch08a_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch08)
endif()
