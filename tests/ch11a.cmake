# Chapter 11: the text pages and constructions of illustrations 11.1 to 11.17.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH11A_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch11a_*.cpp)
  add_executable(ch11a_tests ${CH11A_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch11a_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch11a_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch11)
endif()
