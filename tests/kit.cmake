# Tests of the graphics kit: solvers, generator and layout, palette, number
# formatting, checked arrays, and headless pictures of the kit's figures
# (saved as PNG under the build directory's kit-pictures/).
add_executable(kit_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/kit_solvers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/kit_random.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/kit_drawing.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/kit_space.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/kit_format.cpp)
target_link_libraries(kit_tests PRIVATE kit GTest::gtest_main)
if(TARGET platform_headless)
  target_link_libraries(kit_tests PRIVATE platform_headless)
else()
  # Until a backend links, the clock comes from a fixed stand-in.
  target_sources(kit_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/kit_clock_stub.cpp)
endif()
# Counts DeleteObject calls made by the kit (see kit_drawing.cpp).
target_link_options(kit_tests PRIVATE "-Wl,--wrap=_Z12DeleteObjectP15PlatformHandle_")
target_compile_definitions(kit_tests PRIVATE
  KIT_PICTURE_DIR="${CMAKE_BINARY_DIR}/kit-pictures")
gtest_discover_tests(kit_tests DISCOVERY_TIMEOUT 60)
