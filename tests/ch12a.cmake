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
