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

# How far every registered page reaches at every 4:3 client from 640 to 2880
# pixels wide in steps of 16, measured without drawing, against its margin
# and the window's edge, but for the known faults of
# tools/page-reach-known.txt.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  add_executable(page_reach_tests
    ${CMAKE_CURRENT_LIST_DIR}/page_reach.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(page_reach_tests PRIVATE morlin_testable GTest::gtest_main)
  target_compile_definitions(page_reach_tests PRIVATE
    MORLIN_PAGE_REACH_KNOWN="${CMAKE_SOURCE_DIR}/tools/page-reach-known.txt")
  gtest_discover_tests(page_reach_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS pages TIMEOUT 600)
endif()
