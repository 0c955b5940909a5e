# Morlin's headless driver, its benchmark and the driver code the tests share.
if(TARGET platform_headless AND TARGET morlin_app AND TARGET morlin_resources)
  add_library(morlin_driver OBJECT ${CMAKE_CURRENT_LIST_DIR}/morlin_driver.cpp)
  target_link_libraries(morlin_driver PUBLIC kit platform_headless)

  add_executable(morlin-headless ${CMAKE_CURRENT_LIST_DIR}/morlin_headless.cpp)
  target_link_libraries(morlin-headless PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless)

  add_executable(morlin-bench ${CMAKE_CURRENT_LIST_DIR}/morlin_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/game_routes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_routes_tiles.cpp ${CMAKE_CURRENT_LIST_DIR}/game_routes_ch10.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_ink.cpp)
  target_link_libraries(morlin-bench PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless)

  # The check of the pages' lines over the texts of the walk (page_lines.cpp).
  add_executable(page-lines ${CMAKE_CURRENT_LIST_DIR}/page_lines.cpp)
  target_link_libraries(page-lines PRIVATE kit platform_headless)

  # The program, its driver, the kit and the headless platform as one shared
  # library, which every test program of Morlin links: some seventy test
  # programs then share one copy of the chapters instead of each carrying its
  # own (a quarter of a gigabyte apiece under the sanitizers).  It is built
  # from the objects themselves, so that the library alone holds each global.
  add_library(morlin_testable SHARED
    $<TARGET_OBJECTS:morlin_driver> $<TARGET_OBJECTS:morlin_app> $<TARGET_OBJECTS:morlin_resources>
    $<TARGET_OBJECTS:kit> $<TARGET_OBJECTS:platform_core> $<TARGET_OBJECTS:platform_window>
    $<TARGET_OBJECTS:platform_headless>)
  target_link_libraries(morlin_testable PUBLIC PkgConfig::PANGOCAIRO)
  set_target_properties(morlin_testable PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
endif()
