# The frame the process pays: the composed client in its real loop (sleeping between frames)
# against varko-devserver run as its own program; CPU per frame from the process's clock.
add_executable(bench_loop "${CMAKE_CURRENT_SOURCE_DIR}/loop/RealLoopBench.cpp"
                          "${CMAKE_CURRENT_SOURCE_DIR}/support/AllocationCounter.cpp")
target_link_libraries(bench_loop PRIVATE varko_game benchmark::benchmark varko_warnings)
target_compile_definitions(bench_loop PRIVATE VARKO_DEVSERVER_PATH="$<TARGET_FILE:varko-devserver>")
add_dependencies(bench_loop varko-devserver)
