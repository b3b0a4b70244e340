#!/usr/bin/env bash
# One tray program per user, on a real X desktop (Xvfb, openbox, trayer):
#
#   instance_test.sh TRIVANE
#
# A second start shows the first one's hidden window and ends with status 0, adding no
# icon; a start beside a first one that is stopped (SIGSTOP) says so in one line and ends
# with status 1; a command-line mode runs beside it untouched; after the first is killed with
# SIGKILL, leaving its lock and socket behind, the next start runs as the tray program.
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/desktop.sh"
require_tools Xvfb openbox trayer xdotool wmctrl
desktop_scratch
start_desktop
start_tray
program_environment

start_trivane() {
  "$binary" >"$work/trivane$1.log" 2>&1 &
  trivane_pid=$!
  pids+=($trivane_pid)
}

# Runs a start that must hand over to the running program: it ends within 20 s, status 0.
second_start_hands_over() {
  local status=0
  timeout 20 "$binary" >"$work/second.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$work/second.log")"
}

start_trivane 1
first=$trivane_pid
wait_for 20 tray_icon_centre || fail "no tray icon"
no_visible_window || fail "a window shows at start"

second_start_hands_over
wait_for 10 visible_window || fail "the second start did not show the first one's window"
kill -0 "$first" || fail "the first program ended"
trivane_owners() {
  xdotool search --class '^trivane$' 2>/dev/null | while read -r window; do
    xdotool getwindowpid "$window" 2>/dev/null || true; done | sort -u | tr '\n' ' '
}
owners=$(trivane_owners)
# The icon's window is the first program's, the monitor window its window process's.
window_process=$(pgrep -P "$first" -x trivane)
expected=$(printf '%s\n' "$first" $window_process | sort -u | tr '\n' ' ')
[ "$owners" = "$expected" ] || fail "trivane windows belong to processes $owners, not only $expected"

# A first program that cannot answer: the start neither hands over in silence nor adds a
# second program.
kill -STOP "$first"
status=0
timeout 30 "$binary" >"$work/stopped.out" 2>"$work/stopped.err" || status=$?
owners=$(trivane_owners)
kill -CONT "$first"
[ "$status" -eq 1 ] || fail "a start beside a stopped program ended with status $status"
[ "$(wc -l <"$work/stopped.err")" -eq 1 ] && grep -q '^trivane: .*does not answer' "$work/stopped.err" ||
  fail "a start beside a stopped program did not say why it ended: $(cat "$work/stopped.err")"
[ ! -s "$work/stopped.out" ] || fail "a start beside a stopped program wrote on standard output"
[ "$owners" = "$expected" ] || fail "beside a stopped program, trivane windows belong to $owners"
kill -0 "$first" || fail "the first program ended after it was stopped and continued"
second_start_hands_over

# The command line never talks to the running program.
"$binary" --report --name Ann --birth 1990-05-17 --now 2024-01-01T12:00 >"$work/report.html" ||
  fail "--report failed beside the running program"
grep -q '<html' "$work/report.html" || fail "--report wrote no report"
kill -0 "$first" || fail "the first program ended after --report"

# A crash leaves the lock and the socket; the next start is the tray program again.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
# The window's process ends with its link to the program that started it.
for pid in $window_process; do
  wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || fail "the window's process outlived the program killed with -9"
done
ls "$XDG_RUNTIME_DIR"/trivane.socket >/dev/null 2>&1 || echo "note: no socket file was left"
start_trivane 2
wait_for 20 tray_icon_centre || fail "after a crash, the next start shows no tray icon: $(cat "$work/trivane2.log")"
sleep 1
kill -0 "$trivane_pid" || fail "after a crash, the next start ended"
second_start_hands_over
wait_for 10 visible_window || fail "after a crash, a second start did not show the window"

kill -TERM "$trivane_pid"
wait "$trivane_pid" || fail "trivane ended with status $? on SIGTERM"
[ ! -e "$XDG_RUNTIME_DIR/trivane.socket" ] || fail "the socket stays after a clean end"
echo "PASS"
