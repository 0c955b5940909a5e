# Chapter 8, item 18: the exercise 8.18 played through real clicks.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  file(GLOB CH08C_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch08c_*.cpp)
  add_executable(ch08c_tests ${CH08C_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(ch08c_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch08c_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch08 TIMEOUT 600)
endif()
