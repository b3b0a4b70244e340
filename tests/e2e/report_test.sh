#!/usr/bin/env bash
# The report on a real X desktop (Xvfb, openbox, no tray, so the window shows and closing
# it ends the program):
#
#   report_test.sh TRIVANE
#
# Opening the Report tab starts a browser process whose page sits inside the window, not
# beside it, without the window going black; the program itself never maps the web engine; the window's keys work while the
# page has the keyboard (Ctrl+Tab turns the tab, Escape closes the window); and when the
# program ends, its browser process and the engine's processes end with it.
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/desktop.sh"
require_tools Xvfb openbox xdotool wmctrl xwininfo import convert
desktop_scratch
start_desktop
program_environment

"$binary" >"$work/trivane.log" 2>&1 &
trivane_pid=$!
pids+=($trivane_pid)
wait_for 20 visible_window || fail "no window: $(cat "$work/trivane.log")"
window=$(window_id) || fail "the window is gone"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1

# The window runs in a process of the program's own, and the browser in one of the window's.
window_pid() { pgrep -P "$trivane_pid" -x trivane; }
browser_pid() {
  local window
  window=$(window_pid) || return 1
  pgrep -P "$window" -f trivane-browser
}
# The browser's window lies inside the monitor window.
browser_inside() { xwininfo -id "$window" -tree | grep -q '"trivane-browser"'; }
# Pixels of the report's heading cell on the screen (a picture of the window alone would
# leave out the browser's window, which has a depth of its own).
heading_pixels() {
  sleep 1
  import -window root "$work/shot.png"
  convert "$work/shot.png" -fill black +opaque '#CCF4FF' -fill white -opaque '#CCF4FF' \
    -format '%[fx:int(mean*w*h)]' info:
}

# Share of black in the lower half of the window on the screen, where the report goes.
black_share() {
  import -window root -crop "${WIDTH}x$((HEIGHT / 2))+${X}+$((Y + HEIGHT / 2))" "$work/frame.png"
  convert "$work/frame.png" -fill white +opaque black -fill black -opaque black -negate \
    -format '%[fx:mean]' info:
}

[ -z "$(browser_pid || true)" ] || fail "a browser process runs before the report was opened"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool key --clearmodifiers ctrl+Tab
# The window does not go black while the report's engine starts (it did while the engine
# made the window over for OpenGL).
for frame in $(seq 20); do
  share=$(black_share)
  awk -v share="$share" 'BEGIN { exit !(share > 0.5) }' &&
    fail "frame $frame after the Report tab opened is black ($share of the report's area)"
done
wait_for 30 browser_pid || fail "no browser process after the Report tab opened"
wait_for 30 browser_inside || fail "the browser's window is not inside the monitor window"
wait_for 30 test "$(heading_pixels)" -gt 1000 || fail "the report does not show in the window"
browser=$(browser_pid)
wmctrl -lp | awk -v pid="$browser" '$3 == pid { found = 1 } END { exit !found }' &&
  fail "the browser's window is a window of the desktop of its own"
for pid in "$trivane_pid" "$(window_pid)"; do
  if grep -q libQt6WebEngineCore "/proc/$pid/maps"; then
    fail "the process $pid of the program maps the web engine itself"
  fi
done

# The window's keys, pressed while the page has the keyboard.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 60)) click 1
sleep 1
xdotool key ctrl+Tab
wait_for 10 test "$(heading_pixels)" -eq 0 || fail "Ctrl+Tab in the page did not turn the tab"
xdotool key ctrl+shift+Tab
wait_for 10 test "$(heading_pixels)" -gt 1000 || fail "Ctrl+Shift+Tab in the page did not come back"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 60)) click 1
sleep 1
engine=$(pgrep -P "$browser" | tr '\n' ' ')
[ -n "$engine" ] || fail "the browser process has no engine processes"
xdotool key Escape
status=0
timeout 20 tail --pid="$trivane_pid" -f /dev/null || fail "Escape in the page did not close the window"
wait "$trivane_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
wait_for 20 bash -c "! kill -0 $browser 2>/dev/null" || fail "the browser process outlived the program"
for pid in $engine; do
  wait_for 20 bash -c "! kill -0 $pid 2>/dev/null" || fail "the engine's process $pid outlived the program"
done
echo "PASS"
