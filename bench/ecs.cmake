# The entity world's query iteration (fresh and fragmented worlds) and the tween manager's frame step.
add_executable(bench_ecs "${CMAKE_CURRENT_SOURCE_DIR}/ecs_bench.cpp")
target_link_libraries(bench_ecs PRIVATE engine benchmark::benchmark varko_warnings)
