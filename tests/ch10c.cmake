# Chapter 10, the two games: the cube puzzle 10.22 (its quarter turns, the
# size choice, the scramble and its hint, play by clicks on the net with the
# hover hatch, the time and moves at the end) and the chase game 10.23
# (steered by pointer moves over its buttons until the prey is caught).
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH10C_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch10c_*.cpp)
  add_executable(ch10c_tests ${CH10C_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(ch10c_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch10c_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch10)
endif()
