# Chapter 1, illustrations 1.10-1.15: the exercise 1.14 played by clicks and
# the pages of 1.15; erases and tints of 1.12 and 1.13.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  add_executable(ch01b_tests
    ${CMAKE_CURRENT_LIST_DIR}/ch01b_exercise.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ch01b_pictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(ch01b_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch01b_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch01 TIMEOUT 600)
endif()
