#!/usr/bin/env bash
# The real program read by a screen reader's means: AT-SPI on a private session bus with
# its own accessibility bus, an Xvfb display with openbox and no notification area, so the
# window shows at start.
#
#   access_test.sh TRIVANE [x11|wayland]
#
# On wayland the program runs under weston as a window inside Xvfb, on Qt's Wayland
# platform, and the keys reach it through that window.
# Checks through Debian's python3-pyatspi, on every page but the report's (reached with
# Ctrl+Tab), that every focusable control has a name of its own that is not its value, and
# that the chart's description holds today's percentages, as the program's own report gives
# them; then, with the Report tab shown, that the page's text is in the window's own tree:
# the day's heading, the person, each cycle's name and percentage and an advice sentence,
# in reading order, as the program's report gives them. Exits 77 (skipped) when a tool is
# missing.
set -euo pipefail

binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop.sh"
require_tools Xvfb openbox xdotool wmctrl dbus-run-session
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "SKIP: at-spi2-core is needed; ./setup.sh installs it"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "SKIP: Debian's python3-pyatspi is needed; ./setup.sh installs it"; exit 77; }

if [ -z "${TRIVANE_ACCESS_BUS:-}" ]; then
  exec env TRIVANE_ACCESS_BUS=1 dbus-run-session -- "$0" "$@"
fi

platform=${2:-x11}
desktop_scratch
if [ "$platform" = wayland ]; then
  require_tools weston weston-debug
  ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "SKIP: Qt's Wayland platform is needed (Debian's qt6-wayland)"; exit 77; }
  start_weston x11 --debug
  wayland_environment
  keys_display=$weston_x_display
  window_shows() { weston_window_shows; }
else
  start_desktop
  program_environment
  keys_display=$DISPLAY
  window_shows() { visible_window; }
fi
# Qt speaks AT-SPI only when asked; a desktop asks through its settings, this test directly.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0

"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress || fail "the accessibility bus did not start: $(cat "$work/atspi.log")"

# The percentages of the shown cycles (Physical, Sensitivity, Intellectual) today, for a
# person born today, as the window shows at its first start.
now=$(date +%Y-%m-%dT%H:%M:%S)
mapfile -t percents < <("$binary" --report --now "$now" | grep -oE '[0-9]+\.[0-9]+%' | head -n 3)
[ "${#percents[@]}" -eq 3 ] || fail "the report gave no percentages"
# The report's heading (the line after the heading cell's font tag, its blanks squeezed as
# a reader gives them) and the report itself.
# Through a file, so that awk's early exit cuts no pipe (pipefail).
"$binary" --report --now "$now" | tr -d '\r' >"$work/report.html"
heading=$(awk '/size="4">$/ { getline; $1 = $1; print; exit }' "$work/report.html")
[ -n "$heading" ] || fail "the report gave no heading"
/usr/bin/python3 - "$heading" >"$work/expected.json" \
  3< <("$binary" --report --now "$now" --format json) <<'PY'
import json, os, sys
print(json.dumps({"heading": sys.argv[1], "report": json.load(os.fdopen(3))}))
PY

"$binary" >"$work/trivane.log" 2>&1 &
pids+=($!)
wait_for 20 window_shows || fail "the window did not show: $(cat "$work/trivane.log")"
# Weston gives the keys to the window under its pointer, which must have entered it.
[ "$platform" = x11 ] || weston_pointer_to 640 400
# The bridge registers the application a moment after the window shows.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  if DISPLAY=$keys_display /usr/bin/python3 "$here/access.py" check "${percents[@]}" >"$work/check.log" 2>&1; then
    cat "$work/check.log"
    DISPLAY=$keys_display /usr/bin/python3 "$here/access.py" report "$work/expected.json" ||
      fail "the report as a screen reader reads it"
    echo "PASS"
    exit 0
  fi
  sleep 1
done
cat "$work/check.log"
fail "the window as a screen reader reads it"
