# Chapter 5, items 26-33: the text pages of 5.26-5.32 inside the right
# margin, the constructed points and the mended erasures of the
# illustrations, and exercise 5.33 played through real clicks.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH05C_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch05c_*.cpp)
  add_executable(ch05c_tests ${CH05C_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch05c_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch05c_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch05)
endif()
