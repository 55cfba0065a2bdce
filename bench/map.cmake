# The world map's repositioning per frame: 60 towns and 40 waves wrapped and scaled by the camera.
add_executable(bench_map "${CMAKE_CURRENT_SOURCE_DIR}/map/GlobalMapBench.cpp")
target_link_libraries(bench_map PRIVATE varko_locations benchmark::benchmark varko_warnings)
