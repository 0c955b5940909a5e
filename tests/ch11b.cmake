# Chapter 11, the technical forms 11.15 to 11.17: the ends of their step
# cycles, the developed outlines and the text pages inside their columns.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH11B_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch11b_*.cpp)
  add_executable(ch11b_tests ${CH11B_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch11b_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch11b_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch11)
endif()
