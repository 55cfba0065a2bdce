# The win effects' flights: a burst of 20 pieces on arc paths with throttled splashes for 2 s of
# frames, beside 20 plain position tweens over the same frames.
add_executable(bench_effects "${CMAKE_CURRENT_SOURCE_DIR}/effects/FlightsBench.cpp")
target_link_libraries(bench_effects PRIVATE varko_widgets benchmark::benchmark varko_warnings)
