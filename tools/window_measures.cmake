# The yardstick window of tools/window_memory.sh.
if(TARGET platform_gtk)
  add_executable(gtk-minimal-window ${CMAKE_CURRENT_LIST_DIR}/gtk_minimal_window.c)
  target_link_libraries(gtk-minimal-window PRIVATE PkgConfig::GTK3)
endif()
