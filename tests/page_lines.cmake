# The sizes of the page tests: the twelve fixed 4:3 clients from 640x480 to
# 2880x2160 (a size of every band of the text rules and the sizes windows
# give), and four more that the commit under test draws from the whole range
# at 8-pixel steps (tools/page_sizes.sh), each named commit-K and found when
# the test runs, so that every commit checks four sizes between the fixed
# ones and names them in its output.
set(PAGE_TEST_SIZES 640x480 800x600 960x720 1024x768 1152x864 1200x900 1280x960 1384x1038 1440x1080 1600x1200
                    2048x1536 2880x2160 commit-1 commit-2 commit-3 commit-4)

# The lines of every page (tools/page_lines.sh): the checker against its
# fixture (tests/page_lines_check.sh), and every page of every item at the
# sizes above, one test a size, on every picture it stays on, where any
# fault fails but for the known ones of tools/page-lines-known.txt (at a
# fixed size its own lines, and a known one that is gone fails too, so that
# the list stays true; at a drawn size only the readings known at every
# size of pages right on screen).
if(TARGET morlin-bench AND TARGET page-lines)
  add_test(NAME PageLines.checker_names_holes_and_overlaps
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/page_lines_check.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(PageLines.checker_names_holes_and_overlaps PROPERTIES LABELS pages TIMEOUT 120)
  foreach(size ${PAGE_TEST_SIZES})
    add_test(NAME PageLines.${size}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tools/page_lines.sh ${CMAKE_BINARY_DIR}
                     --known ${CMAKE_SOURCE_DIR}/tools/page-lines-known.txt ${size})
    set_tests_properties(PageLines.${size} PROPERTIES LABELS pages TIMEOUT 900)
  endforeach()
endif()

# Drawing at page words (tools/page_ink.sh): the check against a drawing of
# its own (tests/page_ink_letters.cpp), and every picture of every item at
# the sizes of the page lines above, walked with its pages shown and
# again hidden, where a drawing within a pixel of a page word's ink box
# fails but for the known ones of tools/page-ink-known.txt (and a known one
# that is gone fails too).
if(TARGET morlin-bench)
  add_executable(page_ink_tests ${CMAKE_CURRENT_LIST_DIR}/page_ink_letters.cpp
                                ${CMAKE_SOURCE_DIR}/tools/page_ink.cpp)
  target_include_directories(page_ink_tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(page_ink_tests PRIVATE platform_headless platform_core GTest::gtest_main)
  gtest_discover_tests(page_ink_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES LABELS pages)
  foreach(size ${PAGE_TEST_SIZES})
    add_test(NAME PageInk.${size}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tools/page_ink.sh ${CMAKE_BINARY_DIR}
                     --known ${CMAKE_SOURCE_DIR}/tools/page-ink-known.txt ${size})
    set_tests_properties(PageInk.${size} PROPERTIES LABELS pages TIMEOUT 900)
  endforeach()
endif()
