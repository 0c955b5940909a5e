# Chapter 6: the matching exercise 6.18 played through real clicks on its
# rows and its "готово" button.
if(TARGET morlin_app AND TARGET morlin_driver AND TARGET morlin_resources)
  file(GLOB CH06B_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch06b_*.cpp)
  add_executable(ch06b_tests ${CH06B_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(ch06b_tests PRIVATE morlin_driver morlin_app morlin_resources kit
                        platform_headless GTest::gtest_main)
  gtest_discover_tests(ch06b_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch06 TIMEOUT 600)
endif()
