# The erasure recorder of the drawing core, and the check over every
# registered illustration that no text is left partly wiped (one case each,
# found when the tests run, so a chapter that registers its table gets its
# case).
add_executable(erasure_recorder_tests ${CMAKE_CURRENT_LIST_DIR}/erasures_recorder.cpp)
target_link_libraries(erasure_recorder_tests PRIVATE platform_core GTest::gtest_main)
gtest_discover_tests(erasure_recorder_tests PROPERTIES LABELS platform)

if(TARGET morlin_app AND TARGET morlin_driver)
  add_executable(partly_wiped_tests
    ${CMAKE_CURRENT_LIST_DIR}/partly_wiped.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(partly_wiped_tests PRIVATE morlin_testable
                        GTest::gtest_main)
  gtest_discover_tests(partly_wiped_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 900 LABELS wipes)
endif()
