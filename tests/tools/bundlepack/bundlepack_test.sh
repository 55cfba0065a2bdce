#!/usr/bin/env bash
# bundlepack reads the bundle files it is given only when they are regular files of a bundle's
# size at most: a packed bundle hashes, a FIFO or a device is refused at once instead of blocking
# or growing without end.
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
[ "$failures" = 0 ]
