# Text and asset hot paths: short number and timer texts, and asset lookup over many loaded bundles.
add_executable(bench_assets "${CMAKE_CURRENT_SOURCE_DIR}/assets/AssetsBench.cpp")
target_link_libraries(bench_assets PRIVATE varko_assets benchmark::benchmark varko_warnings)
