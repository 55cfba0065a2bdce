# The server client's per-frame path: one item list taken from the link and dispatched to aspects
# and their actor.
add_executable(bench_client "${CMAKE_CURRENT_SOURCE_DIR}/client/ServerClientBench.cpp")
target_link_libraries(bench_client PRIVATE varko_core benchmark::benchmark varko_warnings)
