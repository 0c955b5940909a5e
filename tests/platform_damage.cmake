# The platform's record of what drawing changed: every changed pixel lies in
# the damaged box a window shows anew.
if(TARGET platform_core AND TARGET platform_headless)
  add_executable(platform_damage_tests ${CMAKE_CURRENT_LIST_DIR}/platform_damage.cpp)
  target_link_libraries(platform_damage_tests PRIVATE platform_core platform_headless GTest::gtest_main)
  gtest_discover_tests(platform_damage_tests PROPERTIES LABELS platform TIMEOUT 120)
endif()
