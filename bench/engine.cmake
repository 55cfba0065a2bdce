# The frame loop's per-frame cost: component updates and waiting routines.
add_executable(bench_engine "${CMAKE_CURRENT_SOURCE_DIR}/engine/FrameLoopBench.cpp")
target_link_libraries(bench_engine PRIVATE engine benchmark::benchmark varko_warnings)
# The stored settings: a frame's sets and the save at its end, on the calling thread.
add_executable(bench_settings "${CMAKE_CURRENT_SOURCE_DIR}/engine/StoredSettingsBench.cpp")
target_link_libraries(bench_settings PRIVATE engine benchmark::benchmark varko_warnings)
