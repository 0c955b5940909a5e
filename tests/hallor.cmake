# Hallor: whole test runs through the headless driver (real mouse and key
# messages), the settings dialog, the time gauge, the key table, the card,
# and a seeded storm of random input.
if(TARGET hallor-headless)
  add_executable(hallor_tests ${CMAKE_CURRENT_LIST_DIR}/hallor_tests.cpp)
  target_link_libraries(hallor_tests PRIVATE GTest::gtest_main)
  target_compile_definitions(hallor_tests PRIVATE
    HALLOR_HEADLESS="$<TARGET_FILE:hallor-headless>"
    HALLOR_PICTURE_DIR="${CMAKE_BINARY_DIR}/hallor-pictures")
  add_dependencies(hallor_tests hallor-headless)
  gtest_discover_tests(hallor_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES LABELS hallor TIMEOUT 300)
endif()

# "Масштаб" 5,000 times: the scale stops at its floor and the run ends within
# seconds (the timeout guards against a page whose drawing never ends).
if(TARGET hallor-headless)
  set(HALLOR_SCALE_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/hallor-scale-5000.txt)
  string(REPEAT "menu 40016\n" 5000 HALLOR_SCALE_LINES)
  file(WRITE ${HALLOR_SCALE_SCRIPT} "move 400 300\nesc\n${HALLOR_SCALE_LINES}report\n")
  add_test(NAME hallor.scale_5000_times
           COMMAND $<TARGET_FILE:hallor-headless> --size 800x600 -f ${HALLOR_SCALE_SCRIPT})
  set_tests_properties(hallor.scale_5000_times PROPERTIES LABELS hallor TIMEOUT 30
                       PASS_REGULAR_EXPRESSION "scale: 0.2857 1.0000")
endif()
