# The protocol library's hot paths: wire-name lookup, value equality and item-list parsing.
add_executable(bench_protocol "${CMAKE_CURRENT_SOURCE_DIR}/protocol/ProtocolBench.cpp")
target_link_libraries(bench_protocol PRIVATE varko_server_protocol benchmark::benchmark varko_warnings)
