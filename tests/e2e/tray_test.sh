#!/usr/bin/env bash
# The real program on a real X desktop: Xvfb, the openbox window manager and the trayer
# notification area, driven with xdotool and wmctrl.
#
#   tray_test.sh TRIVANE [SCREENSHOT.png]
#
# Checks that the program starts with no window but a tray icon, that a click on the icon
# shows the window, that the Report tab shows the report (the newest one after two quick
# Enters in the name field) with nothing said on standard error, that closing the window
# only hides it, that the tray menu's Exit and SIGTERM both end it with status 0, and that
# without a notification area the window is shown at start, that a notification area
# started later gets the icon (closing the window then hides it) and that once it is gone
# again closing the window ends the program. With SCREENSHOT it also saves a picture
# of the window's two tabs side by side. Exits 77 (skipped) when Xvfb is missing.
set -euo pipefail

binary=$(realpath "$1")
screenshot=${2:+$(realpath -m "$2")}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb openbox trayer xdotool wmctrl import convert compare
desktop_scratch

start_trivane() {
  "$binary" >"$work/trivane.log" 2>&1 &
  trivane_pid=$!
  pids+=($trivane_pid)
}

# The window's page area below its tabs, saved to $1.
report_area() {
  local shown
  shown=$(window_id) || return 1
  import -window "$shown" "$work/window.png"
  convert "$work/window.png" -crop +0+150 +repage "$1"
}

# The report is on the page: its heading's light blue box covers some of it. A blank page
# and an empty tab have none of that blue.
report_shows() {
  local share
  report_area "$work/now.png"
  share=$(convert "$work/now.png" -fill black +opaque "#CCF4FF" -fill white -opaque "#CCF4FF" \
    -format '%[fx:mean]' info:)
  awk -v share="$share" 'BEGIN { exit !(share > 0.005) }'
}

# A report shows, and it is not the one saved in before.png.
newer_report_shows() {
  report_shows || return 1
  local differing
  differing=$(compare -metric AE "$work/before.png" "$work/now.png" null: 2>&1 || true)
  [ "${differing%% *}" != 0 ]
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

echo "- the Report tab shows today's report"
window=$(window_id) || fail "the window is gone"
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 1
[ -z "$screenshot" ] || import -window "$window" "$work/cycles.png"
# Ctrl+Tab steps to the "Report" tab from any control, whatever the input panel's height.
xdotool key ctrl+Tab
wait_for 30 report_shows || fail "the report did not show"
# The browser's GL surface makes Qt give the window a new X window.
window=$(window_id) || fail "the window is gone"
[ -z "$screenshot" ] || import -window "$window" "$work/report.png"
report_area "$work/before.png"

echo "- two quick Enters in the name field show the newest report, not a blank page"
# Alt+N, the name's caption's key, puts the cursor in the name field.
xdotool key alt+n
for delay in 30 50 80 50; do
  xdotool type --delay 20 "W"
  xdotool key --delay "$delay" Return Return
  wait_for 30 newer_report_shows || fail "the newer report did not show ($delay ms apart)"
  sleep 1
  report_shows || fail "the report went blank ($delay ms apart)"
  cp "$work/now.png" "$work/before.png"
done

echo "- the report showed without a word on standard error"
if grep -v '^Sandboxing disabled by user\.$' "$work/trivane.log"; then
  fail "the program wrote the lines above on standard error"
fi

if [ -n "$screenshot" ]; then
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

echo "- without a notification area the window shows at start"
kill "$tray_pid"
wait "$tray_pid" 2>/dev/null || true
sleep 1
start_trivane
wait_for 20 visible_window || fail "no window at start without a notification area"

echo "- a notification area started later gets the icon, and closing the window then hides it"
start_tray
wait_for 20 tray_icon_centre || fail "the notification area started late got no icon"
wmctrl -c "$title"
wait_for 20 no_visible_window || fail "closing did not hide the window"
sleep 1
kill -0 "$trivane_pid" || fail "closing the window ended the program with a notification area"
read -r icon_x icon_y < <(tray_icon_centre)
xdotool mousemove "$icon_x" "$icon_y" click 1
wait_for 20 visible_window || fail "the click on the late icon showed no window"

echo "- with the notification area gone again, closing the window ends the program"
kill "$tray_pid"
wait "$tray_pid" 2>/dev/null || true
sleep 1
wmctrl -c "$title"
ends_with_status 0
only_own_lines "$work/trivane.log" || fail "standard error holds lines of others: $(cat "$work/trivane.log")"

echo "PASS"
