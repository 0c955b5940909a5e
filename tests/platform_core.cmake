# Drawing core: the pixel contract, text, objects, clipping, code page 1251.
add_executable(platform_core_tests
  ${CMAKE_CURRENT_LIST_DIR}/platform_core_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform_core_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform_core_misc.cpp)
target_link_libraries(platform_core_tests PRIVATE platform_core GTest::gtest_main)
gtest_discover_tests(platform_core_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                     PROPERTIES LABELS platform)
