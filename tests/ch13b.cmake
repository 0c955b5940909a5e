# Chapter 13, item 9: the exercise 13.9 played through real clicks.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  file(GLOB CH13B_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch13b_*.cpp)
  add_executable(ch13b_tests ${CH13B_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(ch13b_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch13b_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch13 TIMEOUT 600)
endif()
