# The engine's per-frame presentation paths: a root canvas's layout rebuild over a long list and
# over a screen's tree (the idle frame's layout pass), and many animators stepping one frame.
add_executable(bench_presentation "${CMAKE_CURRENT_SOURCE_DIR}/presentation/PresentationBench.cpp")
target_link_libraries(bench_presentation PRIVATE engine benchmark::benchmark varko_warnings)
