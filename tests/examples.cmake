# The examples of the README and of the kit's headers, taken out of the files
# that hold them when the build runs (tests/examples/extract.cpp), so that an
# example that no longer holds fails the build: the kit headers' examples are
# compiled, and the README's whole illustration is compiled as a new chapter
# file is, registered by the row its table would give it, and opened from
# its grid by readme_example_tests.
add_executable(example_extract ${CMAKE_CURRENT_LIST_DIR}/examples/extract.cpp)

file(GLOB KIT_HEADERS RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/kit/*.h)
list(SORT KIT_HEADERS)
list(TRANSFORM KIT_HEADERS PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE KIT_HEADER_PATHS)
set(KIT_EXAMPLES ${CMAKE_CURRENT_BINARY_DIR}/kit_header_examples.cpp)
add_custom_command(OUTPUT ${KIT_EXAMPLES}
                   COMMAND example_extract headers ${KIT_EXAMPLES} ${CMAKE_SOURCE_DIR} ${KIT_HEADERS}
                   DEPENDS example_extract ${KIT_HEADER_PATHS}
                   COMMENT "The examples of the kit's headers" VERBATIM)
add_library(kit_header_examples OBJECT ${KIT_EXAMPLES})
target_link_libraries(kit_header_examples PRIVATE kit)

if(TARGET morlin_testable)
  set(README_EXAMPLE ${CMAKE_CURRENT_BINARY_DIR}/readme_example.cpp)
  add_custom_command(OUTPUT ${README_EXAMPLE}
                     COMMAND example_extract readme ${CMAKE_SOURCE_DIR}/README.md ${README_EXAMPLE}
                     DEPENDS example_extract ${CMAKE_SOURCE_DIR}/README.md
                     COMMENT "The README's whole illustration" VERBATIM)
  add_executable(readme_example_tests ${README_EXAMPLE} ${CMAKE_CURRENT_LIST_DIR}/readme_example_test.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/browser_harness.cpp)
  target_link_libraries(readme_example_tests PRIVATE morlin_testable GTest::gtest_main)
  gtest_discover_tests(readme_example_tests PROPERTIES LABELS browser TIMEOUT 300)
endif()
