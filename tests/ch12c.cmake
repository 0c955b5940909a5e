# Chapter 12, illustrations 12.2, 12.3, 12.5-12.8, 12.11 and 12.14: their
# pages' widths and what their steps leave on the screen, inside the program.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH12C_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch12c_*.cpp)
  add_executable(ch12c_tests ${CH12C_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch12c_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch12c_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch12)
endif()
