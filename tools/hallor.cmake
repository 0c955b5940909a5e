# Hallor's headless driver: the generic script commands plus `solve`
# (clicks the current page's answers into their right places) and a
# `report` of the test state.
if(TARGET platform_headless AND TARGET hallor_app AND TARGET hallor_resources)
  add_executable(hallor-headless ${CMAKE_CURRENT_LIST_DIR}/hallor_headless.cpp
                 $<TARGET_OBJECTS:hallor_app> $<TARGET_OBJECTS:hallor_resources>)
  target_link_libraries(hallor-headless PRIVATE kit platform_headless)
endif()
