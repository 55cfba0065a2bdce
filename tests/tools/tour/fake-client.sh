#!/usr/bin/env bash
# Stands in for the client: shows the map, answers "state" as a client on the map with nothing
# open, and writes a sanitizer's report (as the sanitized client does on a fault, after what the
# tour waited for) before it ends on "q" when FAKE_FAULT is "client".
echo "[NavigationManager] [PushGlobalMapContent]"
while read -r line; do
  case "$line" in
    state) echo "[varko-client] [console] state: windows: none; bars: free; screen: GlobalMap(Clone)" ;;
    q) [ "${FAKE_FAULT:-}" = client ] || exit 0
       echo "==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010" >&2
       echo "    #0 0x55 in Varko::RaceWidget::Update() RaceWidget.cpp:42" >&2
       exit 1 ;;
  esac
done
