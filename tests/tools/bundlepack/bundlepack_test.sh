#!/usr/bin/env bash
# bundlepack reads the bundle files it is given only when they are regular files of a bundle's
# size at most: a packed bundle hashes, a FIFO or a device is refused at once instead of blocking
# or growing without end; pack refuses a folder holding a source that is not a regular file.
#
#   bundlepack_test.sh <bundlepack> <work dir>
set -uo pipefail
pack="$1"; work="$2/bundlepack-test-$$"
mkdir -p "$work/folder/Assets"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo '{"$type":"Plain"}' >"$work/folder/Assets/a.json"
"$pack" pack "$work/folder" "$work/base" >/dev/null || fail "pack"
"$pack" hash "$work/base" | grep -q '^base ' || fail "a packed bundle hashes"

mkfifo "$work/fifo"
for source in "$work/fifo" /dev/zero; do
  timeout 20 "$pack" hash "$source" >"$work/out" 2>&1
  status=$?
  if [ "$status" != 1 ]; then fail "$source: exit status $status, not 1"; cat "$work/out"; continue; fi
  grep -qF "not a regular file" "$work/out" || { fail "$source: no reason given"; cat "$work/out"; continue; }
  echo "ok: $source refused"
done
# A source below the folder that is not a regular file is named with what it is, and nothing is
# written: a bundle quietly short of it would only show as a missing asset in the client.
for kind in fifo link; do
  src="$work/src-$kind"; mkdir -p "$src/Assets"
  echo '{"$type":"Plain"}' >"$src/Assets/a.json"
  case "$kind" in
    fifo) mkfifo "$src/Assets/b.json"; why="a FIFO" ;;
    link) ln -s "$src/Assets/gone.json" "$src/Assets/b.json"; why="a link to nothing" ;;
  esac
  rm -f "$work/out-bundle"
  timeout 20 "$pack" pack "$src" "$work/out-bundle" >"$work/out" 2>&1
  status=$?
  if [ "$status" != 1 ]; then fail "pack with a $kind: exit status $status, not 1"; cat "$work/out"; continue; fi
  grep -qF "$src/Assets/b.json: not a regular file ($why)" "$work/out" || { fail "pack with a $kind: path or reason missing"; cat "$work/out"; continue; }
  [ ! -e "$work/out-bundle" ] || { fail "pack with a $kind wrote a bundle"; continue; }
  echo "ok: pack refuses a $kind"
done
[ "$failures" = 0 ]
