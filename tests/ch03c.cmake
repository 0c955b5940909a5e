# Chapter 3, illustrations 3.10-3.15: the points the constructions find, the
# text pages kept inside the right margin at every window size, and the text
# colour that labels print in once the text is hidden.
if(TARGET morlin_app AND TARGET morlin_driver)
  add_executable(ch03c_tests ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/ch03c_constructions.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/ch03c_pages.cpp)
  target_link_libraries(ch03c_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch03c_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch03)
endif()
