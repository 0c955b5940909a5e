# The test programs of the chapters, each made by morlin_chapter_tests
# (tests/CMakeLists.txt), in the order of the chapters.

# Chapter 1, illustrations 1.1-1.9: the wide-screen layout of 1.3, the
# temporary pens of 1.2 and 1.8, what a re-opened illustration starts from and
# the widths of the text pages at seven window sizes.
morlin_chapter_tests(ch01a ch01 PAGE_WIDTHS SOURCES ch01a_views.cpp ch01a_page_widths.cpp)

# Chapter 1, illustrations 1.10-1.15: the exercise 1.14 played by clicks and
# the pages of 1.15; erases and tints of 1.12 and 1.13.
morlin_chapter_tests(ch01b ch01 EXERCISE)

# Chapter 2, illustrations 2.1-2.9: text pages at several window sizes, read
# back from the headless program.
morlin_chapter_tests(ch02a ch02 READ_BACK TIMEOUT 300 SOURCES ch02a_pages.cpp)

# Chapter 2, illustrations 2.1-2.9, run inside the program and read off the
# screen: every text page measured at several window sizes, and the lines
# that painting over in white must leave whole.
morlin_chapter_tests(ch02a_screen ch02 PAGE_WIDTHS SOURCES ch02a_page_widths.cpp ch02a_erasing.cpp)

# Chapter 2, items 10-18: the exercise 2.18 played by clicks and the text
# pages of 2.10-2.17 read back.
morlin_chapter_tests(ch02b ch02 PAGE_WIDTHS EXERCISE
                     SOURCES ch02b_exercise.cpp ch02b_pages.cpp ch02b_page_widths.cpp)

# Chapter 3, cards and illustrations 3.1-3.9: the grid redraws of the cards
# and the text pages under the text command, read back from the headless
# program.
morlin_chapter_tests(ch03a ch03 READ_BACK TIMEOUT 300 SOURCES ch03a_cards_pages.cpp)

# The same pages measured on the screen inside the program, and the points
# the constructions of 3.4-3.9 find.
morlin_chapter_tests(ch03a_page ch03 PAGE_WIDTHS SOURCES ch03a_page_widths.cpp ch03a_constructions.cpp)

# Chapter 3, items 16-18: the exercise 3.17 played by clicks and the
# sliding-tile game 3.18 played by clicks.
morlin_chapter_tests(ch03b ch03 PAGE_WIDTHS EXERCISE)

# Chapter 3, illustrations 3.10-3.15: the points the constructions find, the
# text pages kept inside the right margin at every window size, and the text
# colour that labels print in once the text is hidden.
morlin_chapter_tests(ch03c ch03 PAGE_WIDTHS
                     SOURCES page_widths.cpp ch03c_constructions.cpp ch03c_pages.cpp)

# Chapter 4, illustrations 4.1-4.17: the text pages measured on the screen
# inside the program, and the points the constructions find.
morlin_chapter_tests(ch04a ch04 PAGE_WIDTHS)

# Chapter 4, items 18-30: the exercise 4.30 played by clicks, and the
# constructions of the illustrations 4.18 to 4.29.
morlin_chapter_tests(ch04b ch04 EXERCISE)

# Chapter 5, items 1-17: the constructed points of the illustrations, the
# text pages inside the right margin, and the second view of 5.1 on wide
# windows, measured inside the program.
morlin_chapter_tests(ch05a ch05 PAGE_WIDTHS)

# Chapter 5, items 18-25: the constructed points of the illustrations and
# the text pages inside the right margin, measured inside the program.
morlin_chapter_tests(ch05b ch05 PAGE_WIDTHS)

# Chapter 5, items 26-33: the text pages of 5.26-5.32 inside the right
# margin, the constructed points and the mended erasures of the
# illustrations, and exercise 5.33 played through real clicks.
morlin_chapter_tests(ch05c ch05 PAGE_WIDTHS EXERCISE)

# Chapter 6, loci: the answers the constructions find, drawn where the
# geometry puts them, the text pages inside their columns, and the pages of
# 6.1 that print with the text hidden.
morlin_chapter_tests(ch06a ch06 PAGE_WIDTHS)

# Chapter 6: the matching exercise 6.18 played through real clicks on its
# rows and its "готово" button.
morlin_chapter_tests(ch06b ch06 EXERCISE)

# Chapter 6, illustration 6.14: its answers drawn where the geometry puts
# them, its pages inside their column, the pieces of its lines clear of
# each other, and its third page clear of the drawing (the page-ink
# letters of tools/page_ink.cpp).
morlin_chapter_tests(ch06c ch06 PAGE_WIDTHS)
if(TARGET ch06c_tests)
  target_sources(ch06c_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/page_ink.cpp)
endif()

# Chapter 7, items 1-10: the press counts of the key-frame illustrations,
# the arcs of connection of 7.5 where E' stands straight above or below O',
# the meeting of 7.8's curve pieces, and the base line of 7.4 after the
# rolling circle is erased.
morlin_chapter_tests(ch07a ch07 PAGE_WIDTHS)

# Chapter 7, items 11-18: the exercise 7.18 played by clicks, the text pages
# inside the right margin, and the constructions of the illustrations 7.11
# to 7.17.
morlin_chapter_tests(ch07b ch07 PAGE_WIDTHS EXERCISE)

# Chapter 8, surfaces: the text pages inside the right margin and the
# constructions that must hold on every window, measured inside the program.
morlin_chapter_tests(ch08a ch08 PAGE_WIDTHS)

# Chapter 8, illustration 8.13: the cone found where the construction puts
# it, its pages inside the right margin with no piece of a line running
# into the next, and its pictures with the text hidden.
morlin_chapter_tests(ch08b ch08)

# Chapter 8, item 18: the exercise 8.18 played through real clicks.
morlin_chapter_tests(ch08c ch08 EXERCISE)

# Chapter 9: the text pages inside the right margin and the constructed
# points of the illustrations, measured inside the program.
morlin_chapter_tests(ch09a ch09 PAGE_WIDTHS EXERCISE)

# Chapter 10, items 1-13: the points the constructions find, the counts of
# the level planes and the dense sweeps at every size, and the text pages
# inside the right margin, measured inside the program.
morlin_chapter_tests(ch10a ch10 PAGE_WIDTHS)

# Chapter 10, items 14-24: the points the constructions find, the counts of
# the level planes and the dense sweeps at every size, and the text pages
# inside the right margin, measured inside the program.
morlin_chapter_tests(ch10b ch10 PAGE_WIDTHS)

# Chapter 10, the two games: the cube puzzle 10.22 (its quarter turns, the
# size choice, the scramble and its hint, play by clicks on the net with the
# hover hatch, the time and moves at the end) and the chase game 10.23
# (steered by pointer moves over its buttons until the prey is caught).
morlin_chapter_tests(ch10c ch10)

# Chapter 10, item 24: the exercise 10.24 played by clicks on its tick
# squares, boxes and "готово" button.
morlin_chapter_tests(ch10d ch10 EXERCISE)

# Chapter 11: the text pages and constructions of illustrations 11.1 to 11.17.
morlin_chapter_tests(ch11a ch11 PAGE_WIDTHS)

# Chapter 11, the technical forms 11.15 to 11.17: the ends of their step
# cycles, the developed outlines and the text pages inside their columns.
morlin_chapter_tests(ch11b ch11 PAGE_WIDTHS)

# Chapter 11, the exercise 11.18 played through real clicks.
morlin_chapter_tests(ch11c ch11 EXERCISE)

# Chapter 12, cards and illustrations 12.1-12.18: the grid redraws of the
# cards, read back from the headless program.
morlin_chapter_tests(ch12a ch12 READ_BACK TIMEOUT 300)

# The text pages measured on the screen inside the program, and the steps
# of the constructions.
morlin_chapter_tests(ch12b ch12 PAGE_WIDTHS)

# Chapter 12, illustrations 12.2, 12.3, 12.5-12.8, 12.11 and 12.14: their
# pages' widths and what their steps leave on the screen, inside the program.
morlin_chapter_tests(ch12c ch12 PAGE_WIDTHS)

# Chapter 12, items 12, 15, 16 and 18: what the constructions leave on the
# screen, and exercise 12.18 played through real clicks.
morlin_chapter_tests(ch12d ch12 PAGE_WIDTHS EXERCISE)

# Chapter 13: the text pages of the illustrations inside the right margin.
morlin_chapter_tests(ch13a ch13 PAGE_WIDTHS)

# Chapter 13, item 9: the exercise 13.9 played through real clicks.
morlin_chapter_tests(ch13b ch13 EXERCISE)

# The mark scales of the exercises of chapters 1-13 at their thresholds.
morlin_chapter_tests(exercise_marks exercises SOURCES exercise_marks.cpp)

# Chapter 14, problems 14.38 to 14.58: the text pages inside the right
# margin, and what the constructions leave on the screen.
morlin_chapter_tests(ch14c ch14 PAGE_WIDTHS)

# Chapter 15, items 10 to 19: their text pages inside the right margin, the
# pages' band rule and what the steps leave on the screen.
morlin_chapter_tests(ch15b ch15 PAGE_WIDTHS)

# Chapter 15, illustrations 15.1-15.9: the pages' widths, the bands of the
# pages and what the steps leave on the screen, inside the program.
morlin_chapter_tests(ch15a ch15 PAGE_WIDTHS)

# Chapter 14, problems 14.18-14.37: the text pages inside the right margin
# and the figures the constructions end with.
morlin_chapter_tests(ch14b ch14 PAGE_WIDTHS)

# Chapter 14, problems 14.79 to 14.96: the constructions and the text pages.
morlin_chapter_tests(ch14e ch14 PAGE_WIDTHS)

# Chapter 14, problems 14.97 to 14.114: their pages' widths and what their
# constructions leave on the screen, inside the program; and for the
# problems of the whole chapter, the lines that white boxes and strokes cross.
morlin_chapter_tests(ch14f ch14 PAGE_WIDTHS)

# Chapter 14, problems 14.1 to 14.17: the text pages inside their columns and
# what the constructions compute and leave on the screen.
morlin_chapter_tests(ch14a ch14 PAGE_WIDTHS)

# Chapter 14, problems 14.59-14.78: their pages' widths and what their steps
# leave on the screen, inside the program.
morlin_chapter_tests(ch14d ch14 PAGE_WIDTHS)

# Chapter 15, items 20 to 26: their pages inside the right margin, where
# the pages' lines start in each band, and what the steps leave on the
# screen.
morlin_chapter_tests(ch15c ch15 PAGE_WIDTHS)

# Chapter 15, items 27 and 28: their text pages inside the right margin,
# the computed constructions and what the steps leave on the screen.
morlin_chapter_tests(ch15d ch15 PAGE_WIDTHS)

# Chapter 15, items 32 and 33: their text pages inside the right margin,
# the points of their constructions and what the steps leave on the screen.
morlin_chapter_tests(ch15f ch15 PAGE_WIDTHS)

# Chapter 15, item 25: its pages inside the right margin, and what its
# steps leave on the screen (the labels' colour with the text hidden, the
# plan kept by the erase of the first elevation).
morlin_chapter_tests(ch15g ch15 PAGE_WIDTHS)

# Chapter 15, items 29 to 31: their text pages inside the right margin, and
# what the steps leave on the screen where a step erases or draws in a pen
# that an earlier call left selected.
morlin_chapter_tests(ch15e ch15 PAGE_WIDTHS)

# Chapter 16, shadows, illustrations 16.1-16.5: the text pages inside the
# right margin, the title of 16.4's last step, and what the steps leave on
# the screen where they erase or clip; and the words, names and their fonts
# of chapter 16's pages as the text log shows them.
morlin_chapter_tests(ch16a ch16 PAGE_WIDTHS)

# Chapter 16, illustration 16.14: the text pages kept inside the right
# margin at every 4:3 size, and the points and curves the scenes construct.
morlin_chapter_tests(ch16d ch16 PAGE_WIDTHS)

# Chapter 16, items 11 to 13: their pages inside the right margin and the
# column beside the drawing, the formatted captions, and what the steps
# leave on the screen.
morlin_chapter_tests(ch16c ch16 PAGE_WIDTHS)

# Chapter 16, items 15 to 17: their pages inside the right margin and right
# of the drawing beside them, the presses of 16.15's repeated stretches,
# the points the constructions find and what the steps leave on the screen.
morlin_chapter_tests(ch16e ch16 PAGE_WIDTHS)

# Chapter 16, items 18 and 19: the text pages measured at every 4:3 size,
# the shadow points of the scenes and the erasures of 16.19.
morlin_chapter_tests(ch16f ch16 PAGE_WIDTHS)

# Chapter 16, items 21 to 23: their pages inside the right margin, the
# points the constructions find and what the steps leave on the screen.
morlin_chapter_tests(ch16g ch16 PAGE_WIDTHS)

# Chapter 16, items 24 and 25: their pages inside the right margin, the
# points their constructions find and what the steps leave on the screen.
morlin_chapter_tests(ch16h ch16 PAGE_WIDTHS)

# Chapter 16, illustrations 16.6-16.10: every text page measured at the 4:3
# window sizes, and what the steps of the shadow constructions leave on the
# screen.
morlin_chapter_tests(ch16b ch16 PAGE_WIDTHS)

# Chapter 16, item 27: its pages inside the right margin, the points its
# constructions find and what the steps leave on the screen.
morlin_chapter_tests(ch16i ch16 PAGE_WIDTHS)
