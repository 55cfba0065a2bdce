# The shop catalogue's rebuild: a whole catalogue message turned into lots, filed and merged with
# the store's product data.
add_executable(bench_shop "${CMAKE_CURRENT_SOURCE_DIR}/shop/ShopCatalogBench.cpp"
                          "${CMAKE_CURRENT_SOURCE_DIR}/support/AllocationCounter.cpp")
target_link_libraries(bench_shop PRIVATE varko_shop benchmark::benchmark varko_warnings)
