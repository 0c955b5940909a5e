# Chapter 6, loci: the answers the constructions find, drawn where the
# geometry puts them, the text pages inside their columns, and the pages of
# 6.1 that print with the text hidden.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH06A_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch06a_*.cpp)
  add_executable(ch06a_tests ${CH06A_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch06a_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch06a_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch06)
endif()
