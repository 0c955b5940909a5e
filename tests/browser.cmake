# Tests of the browser: navigation, screens and dialogs, pictures that do
# not depend on the item opened before, the random storm and
# the smoke test of every registered illustration (one case each, found when
# the tests run, so a chapter that registers its table gets its cases).
if(TARGET morlin_app AND TARGET morlin_driver)
  add_executable(browser_tests
    ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_fonts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_hover.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_navigation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_order.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_redraws.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_screens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_routing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_storm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_smoke.cpp)
  target_link_libraries(browser_tests PRIVATE morlin_testable
                        GTest::gtest_main)
  gtest_discover_tests(browser_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 900 LABELS browser)
endif()

# The registry's refusals: a program of its own, whose extra tables the
# registry cannot take (they would stop every other test's program).
if(TARGET morlin_app AND TARGET morlin_driver)
  add_executable(registry_faults_tests ${CMAKE_CURRENT_LIST_DIR}/registry_faults.cpp)
  target_link_libraries(registry_faults_tests PRIVATE morlin_testable GTest::gtest_main)
  gtest_discover_tests(registry_faults_tests PROPERTIES LABELS browser TIMEOUT 120)
endif()

# A chapter table's items are all the registry needs: a program of its own
# that registers an extra card in chapter 1 and opens it.
if(TARGET morlin_app AND TARGET morlin_driver)
  add_executable(registry_counts_tests ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/registry_counts.cpp)
  target_link_libraries(registry_counts_tests PRIVATE morlin_testable GTest::gtest_main)
  target_compile_definitions(registry_counts_tests PRIVATE MORLIN_RECORD_DIR="${CMAKE_SOURCE_DIR}/tests/record")
  gtest_discover_tests(registry_counts_tests PROPERTIES LABELS browser TIMEOUT 300)
endif()

# A chapter's last row partly filled: a program of its own that registers a
# card in chapter 1 whose row it alone fills, and scrolls to it.
if(TARGET morlin_app AND TARGET morlin_driver)
  add_executable(grid_partial_row_tests ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/grid_partial_row.cpp)
  target_link_libraries(grid_partial_row_tests PRIVATE morlin_testable GTest::gtest_main)
  gtest_discover_tests(grid_partial_row_tests PROPERTIES LABELS browser TIMEOUT 300)
endif()
