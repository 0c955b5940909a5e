# Chapter 11, the exercise 11.18 played through real clicks.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH11C_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch11c_*.cpp)
  add_executable(ch11c_tests ${CH11C_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(ch11c_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch11c_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch11)
endif()
