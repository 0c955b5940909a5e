# The window layer and its backends: the message queue, dialogs answered by
# script, the headless driver over a small demo program, and a smoke test of
# the real GTK programs under Xvfb.
if(TARGET platform_headless)
  add_executable(platform_demo_headless
    ${CMAKE_CURRENT_LIST_DIR}/platform_window_demo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform_window_demo_headless.cpp)
  target_link_libraries(platform_demo_headless PRIVATE platform_headless)

  add_executable(platform_window_tests
    ${CMAKE_CURRENT_LIST_DIR}/platform_window_queue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform_window_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform_window_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform_window_headless.cpp)
  target_link_libraries(platform_window_tests PRIVATE platform_headless GTest::gtest_main PkgConfig::PANGOCAIRO)
  target_compile_definitions(platform_window_tests PRIVATE
    DEMO_HEADLESS="$<TARGET_FILE:platform_demo_headless>")
  add_dependencies(platform_window_tests platform_demo_headless)
  gtest_discover_tests(platform_window_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES LABELS platform TIMEOUT 120)
endif()

# What a GTK key press sends to a window, without a display.
if(TARGET platform_gtk_keys)
  add_executable(gtk_key_map_tests ${CMAKE_CURRENT_LIST_DIR}/gtk_key_map.cpp)
  target_link_libraries(gtk_key_map_tests PRIVATE platform_gtk_keys GTest::gtest_main)
  gtest_discover_tests(gtk_key_map_tests PROPERTIES LABELS platform TIMEOUT 60)
endif()

if(TARGET platform_gtk)
  add_executable(platform_demo ${CMAKE_CURRENT_LIST_DIR}/platform_window_demo.cpp)
  target_link_libraries(platform_demo PRIVATE platform_gtk)

  # tests/gui_smoke.sh PROGRAM [demo]: starts the program under Xvfb, sends a
  # key and a click, and checks its window shows a picture.
  find_program(XVFB_SMOKE Xvfb)
  find_program(XDPYINFO_SMOKE xdpyinfo)
  find_program(XDOTOOL xdotool)
  find_program(IMPORT_TOOL import)
  find_program(SETXKBMAP_SMOKE setxkbmap)
  if(XVFB_SMOKE AND XDPYINFO_SMOKE AND XDOTOOL AND IMPORT_TOOL AND SETXKBMAP_SMOKE)
    set(GUI_SMOKE ${CMAKE_CURRENT_LIST_DIR}/gui_smoke.sh)
    add_test(NAME gui_smoke.platform_demo
             COMMAND bash ${GUI_SMOKE} $<TARGET_FILE:platform_demo> demo ${CMAKE_BINARY_DIR}/gui-smoke)
    set_tests_properties(gui_smoke.platform_demo PROPERTIES LABELS gui TIMEOUT 300 RUN_SERIAL TRUE)
    # The same on a screen of device scale 2.
    add_test(NAME gui_smoke.platform_demo_hidpi
             COMMAND bash ${GUI_SMOKE} $<TARGET_FILE:platform_demo> demo ${CMAKE_BINARY_DIR}/gui-smoke-hidpi)
    set_tests_properties(gui_smoke.platform_demo_hidpi PROPERTIES LABELS gui TIMEOUT 300 RUN_SERIAL TRUE
                         ENVIRONMENT GDK_SCALE=2)
    foreach(program morlin hallor)
      if(TARGET ${program})
        add_test(NAME gui_smoke.${program}
                 COMMAND bash ${GUI_SMOKE} $<TARGET_FILE:${program}> program ${CMAKE_BINARY_DIR}/gui-smoke)
        set_tests_properties(gui_smoke.${program} PROPERTIES LABELS gui TIMEOUT 300 RUN_SERIAL TRUE)
      endif()
    endforeach()
  else()
    message(STATUS "GUI smoke tests need Xvfb, xdpyinfo, xdotool, setxkbmap and imagemagick's import: skipped")
  endif()
endif()
