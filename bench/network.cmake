# Throughput of the session link's hot paths: the keystream beside libsodium's Salsa20/12, and
# record encode/decode beside their raw ingredients (cipher + CRC + protobuf); and the client's
# share of a keep-alive round trip over loopback against the test peer. Run by hand.
add_executable(network_bench "${CMAKE_CURRENT_LIST_DIR}/network_bench.cpp"
                             "${CMAKE_CURRENT_LIST_DIR}/support/AllocationCounter.cpp")
target_link_libraries(network_bench PRIVATE varko_server_network varko_peers PkgConfig::SODIUM benchmark::benchmark
                      varko_warnings)
