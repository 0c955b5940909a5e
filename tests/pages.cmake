# Every registered page description inside its margins at every window size,
# each printed alone inside its illustration (the pages a chapter registers
# are found when the tests run).
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  add_executable(page_registry_tests
    ${CMAKE_CURRENT_LIST_DIR}/page_registry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(page_registry_tests PRIVATE morlin_testable GTest::gtest_main)
  gtest_discover_tests(page_registry_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS pages TIMEOUT 900)
endif()
