# tests/gui_wm.sh: each GTK program under a window manager (its own Xvfb
# with openbox), at two screen sizes and on a Latin and a Russian keyboard
# layout, judged by screenshots against the headless driver's pictures.
if(TARGET platform_gtk)
  find_program(XVFB Xvfb)
  find_program(OPENBOX openbox)
  find_program(XDOTOOL_WM xdotool)
  find_program(IMPORT_WM import)
  find_program(XPROP xprop)
  find_program(XWININFO xwininfo)
  find_program(XDPYINFO xdpyinfo)
  find_program(SETXKBMAP setxkbmap)
  if(XVFB AND OPENBOX AND XDOTOOL_WM AND IMPORT_WM AND XPROP AND XWININFO AND XDPYINFO AND SETXKBMAP)
    set(GUI_WM ${CMAKE_CURRENT_LIST_DIR}/gui_wm.sh)
    foreach(program morlin hallor)
      if(TARGET ${program} AND TARGET ${program}-headless)
        foreach(setting "1920x1080;us" "1280x1024;ru")
          list(GET setting 0 screen)
          list(GET setting 1 layout)
          set(test gui_wm.${program}_${screen}_${layout})
          add_test(NAME ${test}
                   COMMAND bash ${GUI_WM} $<TARGET_FILE:${program}> $<TARGET_FILE:${program}-headless>
                           ${screen} ${layout} ${CMAKE_BINARY_DIR}/gui-wm)
          set_tests_properties(${test} PROPERTIES LABELS gui TIMEOUT 600)
        endforeach()
      endif()
    endforeach()
  else()
    message(STATUS "GUI tests under a window manager need Xvfb, openbox, xdotool, xprop, xwininfo, xdpyinfo, setxkbmap and imagemagick: skipped")
  endif()
endif()

# Each dialog of both programs as GTK lays it out: static texts stay within
# their boxes and no two texts touch; and texts longer than their boxes wrap
# onto lines inside them.
if(TARGET platform_gtk)
  find_program(XVFB_DIALOGS Xvfb)
  find_program(XDPYINFO_DIALOGS xdpyinfo)
  if(XVFB_DIALOGS AND XDPYINFO_DIALOGS)
    foreach(program morlin hallor)
      if(TARGET ${program}_resources)
        add_executable(gtk_dialog_layout_${program} ${CMAKE_CURRENT_LIST_DIR}/gtk_dialog_layout.cpp
                       $<TARGET_OBJECTS:${program}_resources>)
        target_link_libraries(gtk_dialog_layout_${program} PRIVATE platform_gtk)
        add_test(NAME gui_dialogs.${program}
                 COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/under_xvfb.sh 1280x1024
                         $<TARGET_FILE:gtk_dialog_layout_${program}>)
        set_tests_properties(gui_dialogs.${program} PROPERTIES LABELS gui TIMEOUT 300
                             ENVIRONMENT "NO_AT_BRIDGE=1;GDK_BACKEND=x11;ASAN_OPTIONS=detect_leaks=0")
      endif()
    endforeach()
  endif()
endif()

# Morlin's highlight follows the real pointer (its own Xvfb with openbox, a
# wide screen so the picture has grey margins): jumps in from the menu bar,
# the title bar and the scroll bar, moves into the margin and onto the
# scroll bar, a wheel step under the resting pointer.
if(TARGET platform_gtk AND TARGET morlin)
  find_program(XVFB_HOVER Xvfb)
  find_program(OPENBOX_HOVER openbox)
  find_program(XDOTOOL_HOVER xdotool)
  find_program(IMPORT_HOVER import)
  find_program(XWININFO_HOVER xwininfo)
  find_program(XDPYINFO_HOVER xdpyinfo)
  if(XVFB_HOVER AND OPENBOX_HOVER AND XDOTOOL_HOVER AND IMPORT_HOVER AND XWININFO_HOVER AND XDPYINFO_HOVER)
    add_test(NAME gui_hover.morlin
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/gui_hover.sh $<TARGET_FILE:morlin> ${CMAKE_BINARY_DIR}/gui-hover)
    set_tests_properties(gui_hover.morlin PROPERTIES LABELS gui TIMEOUT 900)
  else()
    message(STATUS "The GUI hover test needs Xvfb, openbox, xdotool, xwininfo, xdpyinfo and imagemagick: skipped")
  endif()
endif()

# Morlin's start in a real window (its own Xvfb with openbox): every frame
# of its first four seconds, captured as fast as it goes, is the desktop
# (no window yet) or the intro at its place on grey margins.
if(TARGET platform_gtk AND TARGET morlin)
  find_program(XVFB_START Xvfb)
  find_program(OPENBOX_START openbox)
  find_program(XDOTOOL_START xdotool)
  find_program(IMPORT_START import)
  find_program(DISPLAY_START display)
  find_program(XDPYINFO_START xdpyinfo)
  if(XVFB_START AND OPENBOX_START AND XDOTOOL_START AND IMPORT_START AND DISPLAY_START AND XDPYINFO_START)
    foreach(screen 1920x1080 1600x1200)
      add_test(NAME gui_start.morlin_${screen}
               COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/gui_start.sh $<TARGET_FILE:morlin> ${screen}
                       ${CMAKE_BINARY_DIR}/gui-start)
      set_tests_properties(gui_start.morlin_${screen} PROPERTIES LABELS gui TIMEOUT 600)
    endforeach()
  else()
    message(STATUS "The GUI start test needs Xvfb, openbox, xdotool, xdpyinfo and imagemagick: skipped")
  endif()
endif()
