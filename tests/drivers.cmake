# The two program drivers and the bench as programs: what their command
# lines and scripts take and refuse, how they fail when an output cannot be
# written, a seeded deal repeated, a seeded storm of random input at window
# shapes from 1x1 to 4000x3000 (each shape its own case, so that they run in
# parallel), walks of every reachable item at three shapes (a case for each
# chapter), and the bench's walk the same with and without its record.
if(TARGET morlin-headless AND TARGET hallor-headless AND TARGET morlin-bench)
  add_executable(drivers_tests
    ${CMAKE_CURRENT_LIST_DIR}/drivers_bench_walk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drivers_input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drivers_outputs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drivers_shapes.cpp)
  target_link_libraries(drivers_tests PRIVATE GTest::gtest_main)
  target_compile_definitions(drivers_tests PRIVATE
    MORLIN_HEADLESS="$<TARGET_FILE:morlin-headless>"
    HALLOR_HEADLESS="$<TARGET_FILE:hallor-headless>"
    MORLIN_BENCH="$<TARGET_FILE:morlin-bench>")
  add_dependencies(drivers_tests morlin-headless hallor-headless morlin-bench)
  gtest_discover_tests(drivers_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES LABELS drivers TIMEOUT 120)
endif()

# The storm and the walks take their items from the registered tables: they
# link the program's tables (and the driver's pointing) to know them, and
# read the picture record for how far each item's walk goes.
if(TARGET morlin-headless AND TARGET hallor-headless AND TARGET morlin_testable)
  add_executable(drivers_storm_tests ${CMAKE_CURRENT_LIST_DIR}/drivers_storm.cpp)
  target_link_libraries(drivers_storm_tests PRIVATE morlin_testable GTest::gtest_main)
  target_compile_definitions(drivers_storm_tests PRIVATE
    MORLIN_HEADLESS="$<TARGET_FILE:morlin-headless>"
    HALLOR_HEADLESS="$<TARGET_FILE:hallor-headless>"
    MORLIN_RECORD_DIR="${CMAKE_SOURCE_DIR}/tests/record")
  add_dependencies(drivers_storm_tests morlin-headless hallor-headless)
  gtest_discover_tests(drivers_storm_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES LABELS drivers TIMEOUT 600)
endif()
