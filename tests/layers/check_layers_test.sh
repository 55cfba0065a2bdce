#!/usr/bin/env bash
# The include check's own test: a small tree checked with the real layer table passes while its
# includes point down, and fails, naming the file, the line and both layers, once an upward or a
# sibling include is planted: in quotes, in angle brackets, as a relative path, in the test
# support, in a benchmark and in a fuzz target.
#
#   check_layers_test.sh <scripts/check-layers> <cmake/layers.txt>
set -uo pipefail
check="$1"
table="$2"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

plant() {  # plant <file> <lines...>
  local file="$tree/$1"; shift
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >"$file"
}

# expect <name> <status> [pattern...]: runs the check; the status and every pattern must match.
expect() {
  local name="$1" status="$2"; shift 2
  local out rc
  out="$("$check" "$tree" "$table" 2>&1)"; rc=$?
  if { [ "$status" = 0 ] && [ $rc -ne 0 ]; } || { [ "$status" != 0 ] && [ $rc -eq 0 ]; }; then
    fail "$name: exit status $rc"; echo "$out"; return
  fi
  local pattern
  for pattern in "$@"; do
    grep -qF -- "$pattern" <<<"$out" || { fail "$name: no \"$pattern\" in:"; echo "$out"; }
  done
}

# Downward includes, the schema headers and the test support pass.
plant core/views/View.h '#pragma once' '#include "engine/scene/Component.h"' '#include "core/client.pb.h"'
plant game/Game.cpp '#include "game/Game.h"' '#include "hud/Bar.h"' '#include "core/views/View.h"'
plant hud/Bar.h '#pragma once' '#include "widgets/Counter.h"' '#include "game/config.pb.h"'
plant tests/core/views/ViewTest.cpp '#include "core/views/View.h"' '#include "tests/support/Fixture.h"' \
  '#include "peers/web/Backend.h"'
expect "a tree that includes downwards" 0

# An upward include fails with the file, the line and both layers.
plant core/views/Upward.h '#pragma once' '' '#include "game/GameContext.h"'
expect "an upward include" 1 'core/views/Upward.h:3: includes "game/GameContext.h"' \
  'varko_core (core/, layer 6)' 'varko_game (game/, layer 12)' 'a higher layer'
rm "$tree/core/views/Upward.h"

# A test of a low layer may not reach a higher one either.
plant tests/assets/AssetTest.cpp '#include "services/audio/Audio.h"'
expect "an upward include in a test" 1 'tests/assets/AssetTest.cpp:1:' 'varko_assets (assets/' 'varko_services (services/'
rm "$tree/tests/assets/AssetTest.cpp"

# A project folder in angle brackets is an include like any other; a system header is not.
plant core/views/Angle.h '#pragma once' '#include <gtest/gtest.h>' '#include <game/GameContext.h>'
expect "an angle-bracket include" 1 'core/views/Angle.h:3: includes "game/GameContext.h"' \
  'varko_core (core/, layer 6)' 'varko_game (game/, layer 12)' 'a higher layer'
rm "$tree/core/views/Angle.h"

# A relative include is resolved against the including file's folder.
plant services/audio/Audio.cpp '#include "./Audio.h"' '#include "../../core/views/View.h"' '#include "../../widgets/Counter.h"'
expect "a relative include" 1 'services/audio/Audio.cpp:3: includes "widgets/Counter.h"' \
  'varko_services (services/, layer 9)' 'varko_widgets (widgets/, layer 10)' 'a higher layer'
rm "$tree/services/audio/Audio.cpp"

# The test support is checked as the layer its row names (client/: the client runtime's), and a
# test may include it only from that layer or above.
plant tests/support/client/Fixture.h '#pragma once' '#include "core/client/ServerClient.h"' \
  '#include "progression/player/PlayerData.h"'
expect "an upward include in the test support" 1 'tests/support/client/Fixture.h:3: includes "progression/player/PlayerData.h"' \
  'varko_core (core/, layer 6)' 'varko_progression (progression/, layer 11)' 'a higher layer'
plant tests/support/client/Fixture.h '#pragma once' '#include "core/client/ServerClient.h"'
plant tests/server/facade/FixtureTest.cpp '#include "tests/support/client/Fixture.h"'
expect "a test including the support of a higher layer" 1 'tests/server/facade/FixtureTest.cpp:1: includes "tests/support/client/Fixture.h"' \
  'varko_server (server/facade/, layer 5)' 'varko_core (core/, layer 6)' 'a higher layer'
rm "$tree/tests/server/facade/FixtureTest.cpp"
plant tests/support/unlisted/Helper.h '#pragma once'
expect "a support folder without a row" 1 'tests/support/unlisted has no layer'
rm -r "$tree/tests/support/unlisted"

# A benchmark is checked as the libraries its program links (bench/<topic>.cmake).
plant bench/demo.cmake 'add_executable(bench_demo "${CMAKE_CURRENT_SOURCE_DIR}/demo/DemoBench.cpp"' \
  '                          "${CMAKE_CURRENT_SOURCE_DIR}/support/Counter.cpp")' \
  'target_link_libraries(bench_demo PRIVATE varko_core benchmark::benchmark)'
plant bench/support/Counter.h '#pragma once' '#include "core/counters/Counters.h"'
plant bench/support/Counter.cpp '#include "bench/support/Counter.h"'
plant bench/demo/DemoBench.cpp '#include <benchmark/benchmark.h>' '#include "bench/support/Counter.h"' \
  '#include "core/views/View.h"' '#include "tests/support/client/Fixture.h"'
expect "a benchmark that includes what it links" 0
plant bench/demo/DemoBench.cpp '#include <benchmark/benchmark.h>' '#include "core/views/View.h"' '#include "hud/Bar.h"'
expect "a benchmark including a layer it does not link" 1 'bench/demo/DemoBench.cpp:3: includes "hud/Bar.h"' \
  'varko_core (core/, layer 6)' 'varko_hud (hud/, layer 11)' 'a higher layer'
plant bench/demo/DemoBench.cpp '#include "bench/support/Counter.h"'
plant bench/support/Counter.h '#pragma once' '#include "hud/Bar.h"'
expect "a shared benchmark header including above its programs" 1 'bench/support/Counter.h:2: includes "hud/Bar.h"' \
  'varko_core (core/, layer 6)' 'varko_hud (hud/, layer 11)'
rm -r "$tree/bench"

# A fuzz target is checked as its libraries and the sources it compiles (fuzz/CMakeLists.txt).
plant fuzz/CMakeLists.txt 'varko_fuzz_target(fuzz_demo LIBS varko_server_protocol)' \
  'varko_fuzz_target(fuzz_parse SOURCES "${CMAKE_SOURCE_DIR}/game/Game.cpp" LIBS engine)'
plant fuzz/fuzz_parse.cpp '#include "game/Game.h"'
plant fuzz/fuzz_demo.cpp '#include "server/protocol/Enums.h"' '#include "core/client/ServerClient.h"'
expect "a fuzz target including above what it links" 1 'fuzz/fuzz_demo.cpp:2: includes "core/client/ServerClient.h"' \
  'varko_server_protocol (server/protocol/, layer 3)' 'varko_core (core/, layer 6)' 'a higher layer'
if grep -qF 'fuzz/fuzz_parse.cpp' <<<"$("$check" "$tree" "$table" 2>&1)"; then fail "a fuzz target's compiled sources count as its layers"; fi
rm -r "$tree/fuzz"

# One feature including another, which the table does not allow.
plant shop/Lot.cpp '#include "shop/Lot.h"' '#include "hud/Bar.h"'
expect "a sibling feature include" 1 'shop/Lot.cpp:2: includes "hud/Bar.h"' 'varko_shop (shop/, layer 11)' \
  'varko_hud (hud/, layer 11)' 'a sibling layer'

# The same pair allowed in a copy of the table passes.
cp "$table" "$tree/layers.txt"
echo 'allow shop hud the shop shows its prices in the bar' >>"$tree/layers.txt"
table="$tree/layers.txt"
expect "an allowed sibling pair" 0

[ $failures -eq 0 ] && echo "check-layers: all cases pass"
exit $((failures > 0))
