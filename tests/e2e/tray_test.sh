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
title="Today's Biorhythm Report"

for tool in Xvfb openbox trayer xdotool wmctrl import; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool not found; ./setup.sh installs it"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

start_desktop() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_for 20 grep -q . "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$work/display")
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for 20 wmctrl -m || fail "openbox did not start"
}

start_tray() {
  trayer --edge top --align right --widthtype pixel --width 96 --height 32 \
    --transparent false --SetDockType true --expand false >"$work/trayer.log" 2>&1 &
  tray_pid=$!
  pids+=($tray_pid)
  wait_for 20 xdotool search --class trayer || fail "trayer did not start"
  sleep 1
}

start_trivane() {
  "$binary" >"$work/trivane.log" 2>&1 &
  trivane_pid=$!
  pids+=($trivane_pid)
}

# The window ids of visible top-level windows with the monitor's title.
visible_window() {
  xdotool search --onlyvisible --name "^${title}\$"
}
no_visible_window() {
  ! visible_window
}

# Screen coordinates of the centre of the running program's tray icon: its one mapped
# window of icon size.
tray_icon_centre() {
  local window WIDTH HEIGHT X Y
  for window in $(xdotool search --onlyvisible --pid "$trivane_pid" --class '^trivane$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$WIDTH" -ge 16 ] && [ "$WIDTH" -le 48 ] && [ "$HEIGHT" -ge 16 ] && [ "$HEIGHT" -le 48 ]; then
      echo $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
      return 0
    fi
  done
  return 1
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

export QTWEBENGINE_DISABLE_SANDBOX=1
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$HOME"
unset QT_QPA_PLATFORM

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
