# The HUD's bars per update: coin and shield updates through the player's data with the bars and
# three bonus presentations subscribed (bars free, bars blocked), beside the same with none.
add_executable(bench_hud_bars "${CMAKE_CURRENT_SOURCE_DIR}/hud/HudBarsBench.cpp")
target_link_libraries(bench_hud_bars PRIVATE varko_hud varko_progression varko_slot benchmark::benchmark varko_warnings)
