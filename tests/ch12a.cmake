# Chapter 12, cards and illustrations 12.1-12.18: the grid redraws of the
# cards, read back from the headless program.
if(TARGET morlin-headless)
  file(GLOB CH12A_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch12a_*.cpp)
  add_executable(ch12a_tests ${CH12A_TEST_SRC})
  target_link_libraries(ch12a_tests PRIVATE GTest::gtest_main)
  target_compile_definitions(ch12a_tests PRIVATE MORLIN_HEADLESS="$<TARGET_FILE:morlin-headless>")
  add_dependencies(ch12a_tests morlin-headless)
  gtest_discover_tests(ch12a_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ch12 TIMEOUT 300)
endif()

# The text pages measured on the screen inside the program, and the steps
# of the constructions.
if(TARGET morlin_app AND TARGET morlin_driver)
  file(GLOB CH12B_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ch12b_*.cpp)
  add_executable(ch12b_tests ${CH12B_TEST_SRC} ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/page_widths.cpp)
  target_link_libraries(ch12b_tests PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless
                        GTest::gtest_main)
  gtest_discover_tests(ch12b_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600 LABELS ch12)
endif()
