# The core runtime's per-frame and per-log-line paths: the action queue's bump and the log buffer.
add_executable(bench_core_runtime "${CMAKE_CURRENT_SOURCE_DIR}/core_runtime/CoreRuntimeBench.cpp")
target_link_libraries(bench_core_runtime PRIVATE varko_core benchmark::benchmark varko_warnings)
