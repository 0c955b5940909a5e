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
