# The user widgets' two per-frame systems over many widgets, with one or no record changing per
# frame: the cost follows the changed widgets.
add_executable(bench_users "${CMAKE_CURRENT_SOURCE_DIR}/users/UserWidgetsBench.cpp")
target_link_libraries(bench_users PRIVATE varko_widgets benchmark::benchmark varko_warnings)
