# A virtualised list of 10,000 entries: the cost of one scroll step and the widgets it makes.
add_executable(bench_lists "${CMAKE_CURRENT_SOURCE_DIR}/lists_bench.cpp")
target_link_libraries(bench_lists PRIVATE varko_core benchmark::benchmark varko_warnings)
