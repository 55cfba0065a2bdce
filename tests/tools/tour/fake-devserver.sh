#!/usr/bin/env bash
# Stands in for the dev server: writes the configuration the runner waits for and, asked to stop,
# writes a sanitizer's report and aborts as the sanitized dev server does on a fault when
# FAKE_FAULT is "devserver".
while [ $# -gt 0 ]; do
  [ "$1" = "--config-out" ] && config="$2"
  shift
done
if [ "${FAKE_FAULT:-}" = devserver ]; then
  trap 'echo "==4243==ERROR: AddressSanitizer: heap-buffer-overflow" >&2; exit 134' TERM
else
  trap 'exit 0' TERM
fi
echo '{}' >"$config.tmp" && mv "$config.tmp" "$config"
echo "[DevServer] listening"
while true; do sleep 0.1; done
