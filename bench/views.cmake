# View hot paths: the mailbox tagging the subscribers of changed keys.
add_executable(bench_views "${CMAKE_CURRENT_SOURCE_DIR}/views/ViewsBench.cpp")
target_link_libraries(bench_views PRIVATE varko_core benchmark::benchmark varko_warnings)
