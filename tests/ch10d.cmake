# Chapter 10, item 24: the exercise 10.24 played by clicks on its tick
# squares, boxes and "готово" button.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  file(GLOB CH10D_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch10d_*.cpp)
  add_executable(ch10d_tests ${CH10D_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(ch10d_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch10d_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch10 TIMEOUT 600)
endif()
