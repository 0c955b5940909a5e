# Chapter 12, items 12, 15, 16 and 18: what the constructions leave on the
# screen, and exercise 12.18 played through real clicks.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH12D_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch12d_*.cpp)
  add_executable(ch12d_tests ${CH12D_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch12d_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch12d_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch12)
endif()
