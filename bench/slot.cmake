# The reels' per-frame step: three reels of a 40-symbol strip through a whole spin, beside the
# bare transform move that is the least a frame of one reel must do.
add_executable(bench_slot "${CMAKE_CURRENT_SOURCE_DIR}/slot/ReelsBench.cpp")
target_link_libraries(bench_slot PRIVATE varko_slot benchmark::benchmark varko_warnings)
