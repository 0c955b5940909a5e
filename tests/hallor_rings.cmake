# Hallor: the degree rings of the captions stand right after their numbers,
# read from the driver's pictures.
if(TARGET hallor-headless)
  add_executable(hallor_rings_tests ${CMAKE_CURRENT_LIST_DIR}/hallor_rings.cpp)
  target_link_libraries(hallor_rings_tests PRIVATE GTest::gtest_main PkgConfig::PANGOCAIRO)
  target_compile_definitions(hallor_rings_tests PRIVATE HALLOR_HEADLESS="$<TARGET_FILE:hallor-headless>")
  add_dependencies(hallor_rings_tests hallor-headless)
  gtest_discover_tests(hallor_rings_tests PROPERTIES LABELS hallor TIMEOUT 300)
endif()
