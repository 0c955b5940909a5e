# Chapter 6, illustration 6.14: its answers drawn where the geometry puts
# them, its pages inside their column, and the pieces of its lines clear of
# each other.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH06C_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch06c_*.cpp)
  add_executable(ch06c_tests ${CH06C_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch06c_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch06c_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch06)
endif()
