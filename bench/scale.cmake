# The whole client at the size of a long-played account: the composed client over the loopback
# peers with 0, 1,000 and 5,000 items; idle and one-update frames, heap in use, start-up.
add_executable(bench_scale "${CMAKE_CURRENT_SOURCE_DIR}/scale/ClientScaleBench.cpp")
target_link_libraries(bench_scale PRIVATE varko_game varko_peers benchmark::benchmark varko_warnings)
