#!/usr/bin/env bash
# The window at a device pixel ratio of 2 with the dark theme kept in its settings file, on
# an Xvfb desktop without a notification area (so the window shows at start).
#
#   look_test.sh TRIVANE [SCREENSHOT.png]
#
# Checks that the window is drawn at twice its size in device pixels and that its chart is
# drawn on the dark theme's background; with SCREENSHOT it saves the window's picture.
# Exits 77 (skipped) when Xvfb is missing.
set -euo pipefail

binary=$(realpath "$1")
screenshot=${2:+$(realpath -m "$2")}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb openbox xdotool wmctrl import convert
desktop_scratch

# A screen large enough for the window at twice its size.
XVFB_SCREEN=2560x1600x24

program_environment
export XDG_CONFIG_HOME=$work/config QT_SCALE_FACTOR=2
mkdir -p "$XDG_CONFIG_HOME/trivane"
printf '[General]\nversion=1\n\n[look]\ntheme=dark\npalette=classic\n' \
  >"$XDG_CONFIG_HOME/trivane/trivane.conf"
chmod 600 "$XDG_CONFIG_HOME/trivane/trivane.conf"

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
echo "PASS"
