#!/usr/bin/env bash
# The real program on a real X desktop: Xvfb, the openbox window manager and the trayer
# notification area, driven with xdotool and wmctrl.
#
#   tray_test.sh TRIVANE [SCREENSHOT.png]
#
# Checks that the program starts with no window but a tray icon, that a click on the icon
# shows the window, that closing the window only hides it, that the tray menu's Exit and
# SIGTERM both end it with status 0, and that without a notification area the window is
# shown at start and closing it ends the program. With SCREENSHOT it also saves a picture
# of the window's two tabs side by side. Exits 77 (skipped) when Xvfb is missing.
set -euo pipefail

binary=$(realpath "$1")
screenshot=${2:+$(realpath -m "$2")}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb openbox trayer xdotool wmctrl import
desktop_scratch

start_trivane() {
  "$binary" >"$work/trivane.log" 2>&1 &
  trivane_pid=$!
  pids+=($trivane_pid)
}

ends_with_status() {
  local expected=$1 status=0
  local deadline=$((SECONDS + 20))
  while kill -0 "$trivane_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "trivane did not end"
    sleep 0.2
  done
  wait "$trivane_pid" || status=$?
  [ "$status" -eq "$expected" ] || fail "trivane ended with status $status, not $expected"
}

program_environment

start_desktop
start_tray

echo "- starts hidden, with a tray icon"
start_trivane
wait_for 20 tray_icon_centre || fail "no tray icon appeared"
sleep 1
no_visible_window || fail "a window is visible at start"
read -r icon_x icon_y < <(tray_icon_centre)

echo "- a click on the icon shows the window"
xdotool mousemove "$icon_x" "$icon_y" click 1
wait_for 20 visible_window || fail "the click on the icon showed no window"

if [ -n "$screenshot" ]; then
  echo "- screenshots of both tabs"
  window=$(visible_window | head -n1)
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  sleep 1
  import -window "$window" "$work/cycles.png"
  # The "Report" tab sits just below the window's 121-pixel input panel.
  xdotool mousemove --window "$window" 95 134 click 1
  sleep 5
  # The browser's GL surface makes Qt give the window a new X window.
  import -window "$(visible_window | head -n1)" "$work/report.png"
  convert "$work/cycles.png" "$work/report.png" -resize 50% +append "$screenshot"
fi

echo "- closing the window hides it and the program goes on"
wmctrl -c "$title"
wait_for 20 no_visible_window || fail "closing did not hide the window"
kill -0 "$trivane_pid" || fail "closing the window ended the program"

echo "- the tray menu's Exit ends the program with status 0"
xdotool mousemove "$icon_x" "$icon_y" click 3
sleep 1
xdotool key Up Return
ends_with_status 0

echo "- SIGTERM ends the program with status 0"
start_trivane
wait_for 20 tray_icon_centre || fail "no tray icon appeared"
kill -TERM "$trivane_pid"
ends_with_status 0

echo "- without a notification area the window shows at start and closing it ends the program"
kill "$tray_pid"
wait "$tray_pid" 2>/dev/null || true
sleep 1
start_trivane
wait_for 20 visible_window || fail "no window at start without a notification area"
wmctrl -c "$title"
ends_with_status 0

echo "PASS"
