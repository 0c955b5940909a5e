# Chapter 4, items 18-30: the exercise 4.30 played by clicks, and the
# constructions of the illustrations 4.18 to 4.29.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  file(GLOB CH04B_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch04b_*.cpp)
  add_executable(ch04b_tests ${CH04B_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(ch04b_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch04b_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch04 TIMEOUT 600)
endif()
