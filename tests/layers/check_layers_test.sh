#!/usr/bin/env bash
# The include check's own test: a small tree checked with the real layer table passes while its
# includes point down, and fails, naming the file, the line and both layers, once an upward or a
# sibling include is planted.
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
