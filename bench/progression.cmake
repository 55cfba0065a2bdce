# The player's state per frame: resource, tool, bonus and hint updates through the real actors,
# beside the bare item mirror on the same records.
add_executable(bench_player_state "${CMAKE_CURRENT_SOURCE_DIR}/progression/PlayerStateBench.cpp")
target_link_libraries(bench_player_state PRIVATE varko_progression varko_slot benchmark::benchmark varko_warnings)
