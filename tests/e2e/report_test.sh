#!/usr/bin/env bash
# The report on a real X desktop (Xvfb, openbox, no tray, so the window shows and closing
# it ends the program):
#
#   report_test.sh TRIVANE
#
# Opening the Report tab shows the report at once, in every frame while the engine starts
# (never a black or an empty area), in the window's own process and in the same X window
# (the engine's first showing does not make the window again); the program in the
# notification area never maps the web engine; the window's keys work while the page has
# the keyboard (Ctrl+Tab turns the tab, Escape closes the window); a right click over the
# page opens no menu; and when the program ends, the engine's processes end with it.
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/desktop.sh"
require_tools Xvfb openbox xdotool wmctrl import convert compare xwd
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

# The window runs in a process of the program's own, and the engine's processes are its
# children.
window_pid() { pgrep -P "$trivane_pid" -x trivane; }
engine_pids() { pgrep -P "$(window_pid)" | tr '\n' ' '; }
maps_engine() { grep -q libQt6WebEngineCore "/proc/$1/maps"; }
# Pixels of the report's heading cell (its light blue) in the lower part of the window,
# where the report goes, in the picture of one frame.
heading_pixels() {
  convert "$1" -fill black +opaque '#CCF4FF' -fill white -opaque '#CCF4FF' \
    -format '%[fx:int(mean*w*h)]' info:
}
# Share of black in the same picture.
black_share() {
  convert "$1" -fill white +opaque black -fill black -opaque black -negate -format '%[fx:mean]' info:
}
report_crop() { echo "${WIDTH}x$((HEIGHT * 3 / 4))+${X}+$((Y + HEIGHT / 4))"; }
report_frame() { import -window root -crop "$(report_crop)" "$1"; }
report_shows() {
  sleep 0.5
  report_frame "$work/shot.png"
  [ "$(heading_pixels "$work/shot.png")" -gt 1000 ]
}
report_gone() { ! report_shows; }

maps_engine "$(window_pid)" && fail "the window maps the web engine before the report was opened"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The screen as fast as xwd takes it (some 40 pictures a second here), for the 3 s after
# the key that opens the Report tab.
xdotool key --clearmodifiers ctrl+Tab
mkdir "$work/frames"
deadline=$((SECONDS + 3))
frames=0
while [ $SECONDS -lt $deadline ]; do
  # xwd gives up on a window that vanishes while it looks at the screen's windows; that
  # picture is left out.
  xwd -root -silent >"$work/frames/$(printf %04d $((frames + 1))).xwd" 2>/dev/null || continue
  frames=$((frames + 1))
done
# From the first frame of the tab on, the report shows: first its picture, then the live
# page; never a black area (the engine used to make the window over for OpenGL) nor an
# empty one (a colour or two). The frames before the key has turned the tab show the chart
# still.
first=
for frame in $(seq $frames); do
  picture="$work/frames/$(printf %04d $frame).png"
  convert "xwd:${picture%.png}.xwd" -crop "$(report_crop)" "$picture"
  share=$(black_share "$picture")
  awk -v share="$share" 'BEGIN { exit !(share > 0.5) }' &&
    fail "frame $frame after the Report tab opened is black ($share of the report's area)"
  colours=$(convert "$picture" -format '%k' info:)
  [ "$colours" -ge 10 ] ||
    fail "frame $frame of $frames after the Report tab opened is empty ($colours colours)"
  if [ "$(heading_pixels "$picture")" -gt 1000 ]; then
    first=${first:-$frame}
  elif [ -n "$first" ]; then
    fail "frame $frame of $frames, after the report showed in frame $first, does not show its heading"
  fi
done
[ -n "$first" ] || fail "the report's heading did not show in $frames frames"
echo "the report showed in frame $first of $frames"
wait_for 30 maps_engine "$(window_pid)" || fail "the window's process did not load the engine"
engine=$(engine_pids)
[ -n "$engine" ] || fail "the window's process has no engine processes"
[ "$(window_id)" = "$window" ] || fail "the window is another X window after the report showed"
wait_for 30 report_shows || fail "the report does not show in the window"
maps_engine "$trivane_pid" && fail "the program in the notification area maps the web engine"
[ "$(wmctrl -l | wc -l)" -eq 1 ] || fail "more than one window on the desktop: $(wmctrl -l)"

# A right click over the page opens no menu: nothing new on the screen, no new window.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 60))
report_frame "$work/before.png"
xdotool click 3
sleep 1
report_frame "$work/after.png"
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "${changed%% *}" -lt 50 ] || fail "a right click over the page changed $changed pixels"

# The window's keys, pressed while the page has the keyboard.
xdotool click 1
sleep 1
xdotool key ctrl+Tab
wait_for 10 report_gone || fail "Ctrl+Tab in the page did not turn the tab"
xdotool key ctrl+shift+Tab
wait_for 10 report_shows || fail "Ctrl+Shift+Tab in the page did not come back"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 60)) click 1
sleep 1
xdotool key Escape
status=0
timeout 20 tail --pid="$trivane_pid" -f /dev/null || fail "Escape in the page did not close the window"
wait "$trivane_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
for pid in $engine; do
  wait_for 20 bash -c "! kill -0 $pid 2>/dev/null" || fail "the engine's process $pid outlived the program"
done
echo "PASS"
