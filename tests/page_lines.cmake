# The lines of every page (tools/page_lines.sh): the checker against its
# fixture (tests/page_lines_check.sh), and every page of every item at a
# size of every band of the text rules and of the sizes windows give
# (800x600, 1024x768, 1200x900, 1280x960, 1384x1038, 2880x2160) on every
# picture it stays on, where any fault fails but for the known ones of
# tools/page-lines-known.txt (and a known one that is gone fails too, so
# that the list stays true).
if(TARGET morlin-bench AND TARGET page-lines)
  add_test(NAME PageLines.checker_names_holes_and_overlaps
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/page_lines_check.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(PageLines.checker_names_holes_and_overlaps PROPERTIES LABELS pages TIMEOUT 120)
  foreach(size 800x600 1024x768 1200x900 1280x960 1384x1038 2880x2160)
    add_test(NAME PageLines.${size}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tools/page_lines.sh ${CMAKE_BINARY_DIR}
                     --known ${CMAKE_SOURCE_DIR}/tools/page-lines-known.txt ${size})
    set_tests_properties(PageLines.${size} PROPERTIES LABELS pages TIMEOUT 900)
  endforeach()
endif()
