# Throughput of the session link's hot paths: the keystream beside libsodium's Salsa20/12, and
# record encode/decode beside their raw ingredients (cipher + CRC + protobuf). Run by hand.
add_executable(network_bench "${CMAKE_CURRENT_LIST_DIR}/network_bench.cpp")
target_link_libraries(network_bench PRIVATE varko_server_network PkgConfig::SODIUM benchmark::benchmark varko_warnings)
