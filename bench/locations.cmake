# The location model's initial list: 40 locations of 10 buildings each through the location and
# building managers.
add_executable(bench_locations "${CMAKE_CURRENT_SOURCE_DIR}/locations/LocationsBench.cpp"
                               "${CMAKE_CURRENT_SOURCE_DIR}/support/AllocationCounter.cpp")
target_link_libraries(bench_locations PRIVATE varko_locations varko_peers benchmark::benchmark varko_warnings)
