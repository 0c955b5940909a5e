# Morlin's headless driver, its benchmark and the driver code the tests share.
if(TARGET platform_headless AND TARGET morlin_app AND TARGET morlin_resources)
  add_library(morlin_driver OBJECT ${CMAKE_CURRENT_LIST_DIR}/morlin_driver.cpp)
  target_link_libraries(morlin_driver PUBLIC kit platform_headless)

  add_executable(morlin-headless ${CMAKE_CURRENT_LIST_DIR}/morlin_headless.cpp)
  target_link_libraries(morlin-headless PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless)

  add_executable(morlin-bench ${CMAKE_CURRENT_LIST_DIR}/morlin_bench.cpp)
  target_link_libraries(morlin-bench PRIVATE morlin_driver morlin_app morlin_resources kit platform_headless)
endif()
