# Chapter 8, illustration 8.13: the cone found where the construction puts
# it, its pages inside the right margin with no piece of a line running
# into the next, and its pictures with the text hidden.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH08B_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch08b_*.cpp)
  add_executable(ch08b_tests ${CH08B_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(ch08b_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch08b_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch08)
endif()
