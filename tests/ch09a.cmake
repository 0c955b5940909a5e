# Chapter 9: the text pages inside the right margin and the constructed
# points of the illustrations, measured inside the program.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH09A_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch09a_*.cpp)
  add_executable(ch09a_tests ${CH09A_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch09a_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch09a_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch09)
endif()
