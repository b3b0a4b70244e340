#!/usr/bin/env bash
# The window at a device pixel ratio of 2 with the dark theme kept in its settings file, and
# at a ratio of 1 with the light theme and the colour-blind-safe palette, on an Xvfb desktop
# without a notification area (so the window shows at start).
#
#   look_test.sh TRIVANE [SCREENSHOT.png [SAFE.png]]
#
# Checks that the window is drawn at twice its size in device pixels and that its chart is
# drawn on the dark theme's background, then that the safe palette draws the first three
# cycles in its own colours and none in the classic ones; with SCREENSHOT and SAFE it saves
# the two windows' pictures. Exits 77 (skipped) when Xvfb is missing.
set -euo pipefail

binary=$(realpath "$1")
screenshot=${2:+$(realpath -m "$2")}
safe_screenshot=${3:+$(realpath -m "$3")}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb openbox xdotool wmctrl import convert
desktop_scratch

# A screen large enough for the window at twice its size.
XVFB_SCREEN=2560x1600x24

program_environment
export XDG_CONFIG_HOME=$work/config QT_SCALE_FACTOR=2
mkdir -p "$XDG_CONFIG_HOME/trivane"
# The look kept in the settings file: theme $1, palette $2.
keep_look() {
  printf '[General]\nversion=1\n\n[look]\ntheme=%s\npalette=%s\n' "$1" "$2" \
    >"$XDG_CONFIG_HOME/trivane/trivane.conf"
  chmod 600 "$XDG_CONFIG_HOME/trivane/trivane.conf"
}
keep_look dark classic

start_desktop

echo "- the window shows at twice its size"
"$binary" >"$work/trivane.log" 2>&1 &
trivane_pid=$!
pids+=($trivane_pid)
wait_for 30 visible_window || fail "no window appeared"
window=$(window_id) || fail "the window is gone"
sleep 2
import -window "$window" "$work/window.png"
width=$(identify -format '%w' "$work/window.png")
[ "$width" -ge 1200 ] || fail "the window is $width pixels wide, not at twice its size"

echo "- the chart is drawn on the dark background"
# The dark theme's background, #1E1E1E, covers much of the chart page.
dark=$(convert "$work/window.png" -fill black +opaque "#1E1E1E" -fill white -opaque "#1E1E1E" \
  -format '%[fx:mean]' info:)
awk -v d="$dark" 'BEGIN { exit !(d > 0.2) }' || fail "only $dark of the window is the dark background"

[ -z "$screenshot" ] || cp "$work/window.png" "$screenshot"
kill "$trivane_pid"
wait "$trivane_pid" 2>/dev/null || true

echo "- the colour-blind-safe palette draws the cycles in its own colours"
keep_look light safe
QT_SCALE_FACTOR=1 "$binary" >>"$work/trivane.log" 2>&1 &
trivane_pid=$!
pids+=($trivane_pid)
wait_for 30 visible_window || fail "no window appeared"
window=$(window_id) || fail "the window is gone"
sleep 2
import -window "$window" "$work/safe.png"
# The share of the window's pixels in the colour $1.
share_of() {
  convert "$work/safe.png" -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:mean]' info:
}
# Physical, Sensitivity and Intellectual in the safe colours on white, and Sensitivity and
# Intellectual not in their classic green and blue (the classic red stays the critical
# days' diamonds' colour in both palettes).
for colour in "#D55E00" "#009E73" "#0072B2"; do
  awk -v s="$(share_of "$colour")" 'BEGIN { exit !(s > 0.0005) }' ||
    fail "no curve in the safe palette's $colour"
done
for colour in "#008000" "#0000FF"; do
  awk -v s="$(share_of "$colour")" 'BEGIN { exit !(s < 0.0001) }' ||
    fail "the classic $colour is still drawn with the safe palette"
done
# Half size, as the screen is large enough for the window at twice its size.
[ -z "$safe_screenshot" ] || convert "$work/safe.png" -resize 50% "$safe_screenshot"
kill "$trivane_pid"
wait "$trivane_pid" 2>/dev/null || true
echo "PASS"
