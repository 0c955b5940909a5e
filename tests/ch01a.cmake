# Chapter 1, illustrations 1.1-1.9: the wide-screen layout of 1.3, the
# temporary pens of 1.2 and 1.8, what a re-opened illustration starts from and
# the widths of the text pages at seven window sizes.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  add_executable(ch01a_tests
    ${CMAKE_CURRENT_LIST_DIR}/ch01a_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ch01a_page_widths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch01a_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch01a_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch01 TIMEOUT 600)
endif()
