# The item store's hot path: applying a large item list through the server facade.
add_executable(bench_items "${CMAKE_CURRENT_SOURCE_DIR}/items_bench.cpp"
                           "${CMAKE_CURRENT_SOURCE_DIR}/support/AllocationCounter.cpp")
target_link_libraries(bench_items PRIVATE varko_server benchmark::benchmark varko_warnings)
