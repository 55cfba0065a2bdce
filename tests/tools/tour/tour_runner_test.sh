#!/usr/bin/env bash
# varko-tour's own test: tours with a broken link fail with exit status 1, naming the step (file
# and line), the text it waited for and the client's last log lines; a malformed tour, or one with
# a step that waits only for the terminal's echo, is refused with its line; a tour that leaves a
# window open fails after its last step; a tap on a button under an open window fails its step; a
# sanitizer's report of the client or the dev server (stand-ins here) fails a tour whose steps all
# showed; a dev server that cannot start fails the tour; a stop signal mid-step ends the run and
# both programs it started.
#
#   tour_runner_test.sh <varko-tour> <varko-client> <varko-devserver> <fixtures dir> <work dir>
set -uo pipefail
tour="$1"; client="$2"; devserver="$3"; fixtures="$4"; work="$5/runner-test-$$"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
failures=0
# The runner stretches every wait by its time scale (a sanitized build's tests set one), and its
# failure names the stretched wait.
scale="${VARKO_TOUR_TIME_SCALE:-1}"
scaled() { awk -v s="$1" -v k="$scale" 'BEGIN { printf "%g", s * k }'; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }


# expect <name> <status> <out file> <rc file> <pattern...>
expect() {
  local name="$1" status="$2" out="$3" rc; rc="$(cat "$4")"; shift 4
  if [ "$rc" != "$status" ]; then fail "$name: exit status $rc, not $status"; cat "$out"; return; fi
  local pattern
  for pattern in "$@"; do
    grep -qF -- "$pattern" "$out" || { fail "$name: no \"$pattern\" in its output"; cat "$out"; return; }
  done
  echo "ok: $name"
}

run() {  # run <name> <varko-tour arguments...>: its output in $work/<name>.out, status in .rc
  local name="$1"; shift
  # A later --client or --devserver takes the place of the built one.
  ( "$tour" --client "$client" --devserver "$devserver" --work-dir "$work" "$@" >"$work/$name.out" 2>&1
    echo $? >"$work/$name.rc" ) &
}

# The runs take a start-up each: they go side by side.
run line "$fixtures/broken-line.tour"
run button "$fixtures/missing-button.tour"
run server "$fixtures/devserver-line.tour"
run nostart --devserver-arg --no-such-option "$fixtures/broken-line.tour"
run format "$fixtures/bad-format.tour"
run signal "$fixtures/bad-signal.tour"
run echo "$fixtures/echo-step.tour"
run open "$fixtures/window-left-open.tour"
run covered "$fixtures/tap-under-window.tour"
run clean --client "$fixtures/fake-client.sh" --devserver "$fixtures/fake-devserver.sh" "$fixtures/fake.tour"
FAKE_FAULT=client run asanclient --client "$fixtures/fake-client.sh" --devserver "$fixtures/fake-devserver.sh" "$fixtures/fake.tour"
FAKE_FAULT=devserver run asanserver --client "$fixtures/fake-client.sh" --devserver "$fixtures/fake-devserver.sh" "$fixtures/fake.tour"
"$tour" --client "$client" --devserver "$devserver" --work-dir "$work" "$fixtures/long-wait.tour" >"$work/stop.out" 2>&1 &
stopped=$!
wait_for() {  # wait_for <file> <text>: up to 90 s
  for _ in $(seq 1 900); do grep -qF -- "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
if wait_for "$work/stop.out" "PushGlobalMapContent"; then
  pids="$(sed -n 's/.*dev server pid \([0-9]*\), client pid \([0-9]*\).*/\1 \2/p' "$work/stop.out")"
  kill -TERM "$stopped"
  wait "$stopped"; echo $? >"$work/stop.rc"
  expect "a stop signal mid-step" 3 "$work/stop.out" "$work/stop.rc" "stopped by a signal"
  for pid in $pids; do
    if kill -0 "$pid" 2>/dev/null && ! grep -q zombie "/proc/$pid/status" 2>/dev/null; then
      fail "a stop signal mid-step: process $pid still runs"
    fi
  done
else
  kill -KILL "$stopped" 2>/dev/null
  fail "a stop signal mid-step: the map never came"; cat "$work/stop.out"
fi
wait

expect "a line that never comes" 1 "$work/line.out" "$work/line.rc" \
  "  ok " "broken-line.tour:4" \
  "broken-line.tour:5: \"tap ButtonMenu\" waited $(scaled 3) s for \"[NoSuchView] this line is never logged\" in the client's log" \
  "the client's last 30 log lines:" "[varko-client] [console] tapping ButtonMenu"
expect "a button gone from its template" 1 "$work/button.out" "$work/button.rc" \
  "missing-button.tour:4: \"tap ButtonBanditRemoved\" was not pressed: [varko-client] [console] no active ButtonBanditRemoved with a button"
expect "a dev server line that never comes" 1 "$work/server.out" "$work/server.rc" \
  "devserver-line.tour:4: (wait) waited $(scaled 2) s for \"[DevServer] [NoSuchAnswer]\" in the dev server's log" \
  "the dev server's last"
expect "a dev server that does not start" 1 "$work/nostart.out" "$work/nostart.rc" \
  "the dev server exited with status 2" "unknown option --no-such-option"
expect "a malformed tour" 2 "$work/format.out" "$work/format.rc" "bad-format.tour:3: a step is"
expect "a signal the dev server does not take" 2 "$work/signal.out" "$work/signal.rc" \
  "bad-signal.tour:3: a dev server's step sends \"devserver: USR1\""
expect "a step that waits for the terminal's echo" 2 "$work/echo.out" "$work/echo.rc" \
  "echo-step.tour:5: the step waits for \"[varko-client] [console] tapping ButtonMenu\", the terminal's own line"
expect "a window left open" 1 "$work/open.out" "$work/open.rc" \
  "window-left-open.tour: after its last step (line 4): the tour does not end where a player leaves the feature: windows still open: ProfilePopup(Clone)"
expect "a tap under an open window" 1 "$work/covered.out" "$work/covered.rc" \
  "tap-under-window.tour:5: \"tap ButtonBandit\" was not pressed:" \
  "refused: ButtonBandit of GlobalMap(Clone) is covered by ProfilePopup(Clone)"
expect "stand-ins that end cleanly" 0 "$work/clean.out" "$work/clean.rc" "ends where it began" "tour fake passed"
expect "a sanitizer's report of the client after the last step" 1 "$work/asanclient.out" "$work/asanclient.rc" \
  "every step showed, but the client's log has a sanitizer's report:" "ERROR: AddressSanitizer: heap-use-after-free" \
  "RaceWidget.cpp:42"
expect "a sanitizer's abort of the dev server on its stop" 1 "$work/asanserver.out" "$work/asanserver.rc" \
  "the dev server's log has a sanitizer's report:" "ERROR: AddressSanitizer: heap-buffer-overflow"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
