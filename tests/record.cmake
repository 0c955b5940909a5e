# The picture record (tests/record/, written by tools/record.sh): every
# picture of both programs at each recorded size must hash as recorded.  A
# change that moves a pixel or a text fails here and names the pictures;
# `bash tools/record.sh BUILD_DIR write` rewrites the record on purpose.
if(TARGET morlin-bench AND TARGET hallor-headless)
  foreach(size 800x600 1280x960 1384x1038)
    add_test(NAME PictureRecord.${size}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tools/record.sh ${CMAKE_BINARY_DIR} check ${size})
    set_tests_properties(PictureRecord.${size} PROPERTIES LABELS record TIMEOUT 900)
  endforeach()
endif()
