# The frame loop's per-frame cost: component updates and waiting routines.
add_executable(bench_engine "${CMAKE_CURRENT_SOURCE_DIR}/engine/FrameLoopBench.cpp")
target_link_libraries(bench_engine PRIVATE engine benchmark::benchmark varko_warnings)
