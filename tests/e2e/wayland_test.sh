#!/usr/bin/env bash
# The real program on Wayland, as GNOME and KDE Plasma run it now: Debian's weston as the
# compositor, Qt's Wayland platform, no X display, and a StatusNotifierItem host of the
# test's own (sni.py) on a private session bus:
#
#   wayland_test.sh TRIVANE
#
# Under a headless weston: the item registers and no window shows at start; the item's
# Activate shows the window, drawn (weston's scene graph has it and a screenshot is not
# empty where it lies); Exit from the item's menu ends the program with status 0. Under
# weston as a window inside Xvfb, where xdotool's keys reach the program: Ctrl+Tab opens
# the Report tab and the report draws at once, and once the engine's page is live the
# window is still the same surface at the same place and size (Qt used to make it again for
# the engine, and it lost its maximised state); Escape hides the window, a second start
# shows it again and ends with status 0. With the watcher started after the program (under
# weston in Xvfb): the window shows at once, the late watcher gets the item, a window
# process killed with -9 comes back with the unsaved name, and a program killed with -9
# takes its window process with it (late_watcher_and_kills). Prints, and does not check,
# the program's resident memory after the Report tab was opened once and the window hidden
# (WAYLAND_HIDDEN_SECONDS, 5 by default), for the benchmarks. Exits 77 (skipped) when a
# tool is missing.
set -euo pipefail

binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop.sh"
require_tools weston weston-screenshooter weston-debug Xvfb xdotool dbus-daemon dbus-send convert
/usr/bin/python3 -c 'import dbus, dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null ||
  { echo "SKIP: Debian's python3-dbus and python3-gi are needed"; exit 77; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  { echo "SKIP: Qt's Wayland platform is needed (Debian's qt6-wayland)"; exit 77; }

desktop_scratch
start_session_bus
sni() { timeout 20 /usr/bin/python3 "$here/sni.py" "$@"; }

# Starts the program as run $1 and waits for its item; sets trivane_pid and item.
start_trivane() {
  "$binary" >"$work/trivane$1.log" 2>&1 &
  trivane_pid=$!
  pids+=($trivane_pid)
  wait_for 20 grep -q . "$work/items" ||
    fail "run $1 registered no item: $(cat "$work/trivane$1.log")"
  item=$(tail -n1 "$work/items")
}

# The window is on weston's output and has been drawn: its part of a screenshot holds the
# many colours of the chart, not the one or two of a surface that was never painted.
window_drawn() {
  local geometry
  geometry=$(weston_window_geometry) || return 1
  set -- $geometry
  weston_screenshot "$work/shot.png" || return 1
  [ "$(convert "$work/shot.png" -crop "${3}x${4}+${1}+${2}" -format '%k' info:)" -ge 100 ]
}

# The report's heading cell, in the report's own light blue, fills more than 1000 pixels of
# the window (0 while another tab shows).
report_shows() {
  local geometry
  geometry=$(weston_window_geometry) || return 1
  set -- $geometry
  weston_screenshot "$work/report.png" || return 1
  [ "$(convert "$work/report.png" -crop "${3}x${4}+${1}+${2}" -fill black +opaque '#CCF4FF' \
    -fill white -opaque '#CCF4FF' -format '%[fx:int(mean*w*h)]' info:)" -gt 1000 ]
}

# Weston's surface id of the monitor window: a window made again gets a new one.
window_surface() {
  local scene
  scene=$(weston_scene) || return 1
  awk -v label="top-level window '$title' of " '
    index($0, label) && match($0, /surface ID [0-9]+/) {
      print substr($0, RSTART + 11, RLENGTH - 11)
      found = 1
      exit
    }
    END { exit !found }' <<<"$scene"
}
# The engine has a page process among the program's processes: the page is live then.
page_process() {
  local pid
  for pid in $(process_tree "$trivane_pid"); do
    grep -qa -- '--type=renderer' "/proc/$pid/cmdline" 2>/dev/null && return 0
  done
  return 1
}

# Exit from the item's menu; the program must end within 20 s with status 0, and every
# process it started with it.
exit_from_menu() {
  local started pid status=0
  started=$(process_tree "$trivane_pid" | tail -n +2)
  sni click "$item" Exit || fail "the item's menu has no Exit"
  timeout 20 tail --pid="$trivane_pid" -f /dev/null || fail "the menu's Exit did not end trivane"
  wait "$trivane_pid" || status=$?
  [ "$status" -eq 0 ] || fail "trivane ended with status $status: $(cat "$work"/trivane*.log)"
  for pid in $started; do
    timeout 20 tail --pid="$pid" -f /dev/null ||
      fail "process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline" | cut -c1-80)) outlived the program"
  done
  no_weston_window || fail "the window stays after the program ended"
}

# The window on weston belongs to the program or to a process it started.
window_is_the_programs() {
  local owner tree
  owner=$(weston_window_pid) || fail "weston names no process for the window"
  tree=$(process_tree "$trivane_pid")
  grep -qx "$owner" <<<"$tree" ||
    fail "the window belongs to process $owner, not to trivane ($trivane_pid) or its children"
}

# Runs a start that must hand over to the running program: it ends within 20 s, status 0.
second_start_hands_over() {
  local status=0
  timeout 20 "$binary" >"$work/second.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$work/second.log")"
  kill -0 "$trivane_pid" 2>/dev/null || fail "the first program ended at the second start"
}

# Resident memory in KiB of the process $1 alone.
resident() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0
}
# The process $1 and all its descendants, one a line.
process_tree() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1"); do process_tree "$child"; done
}

# Started before any watcher, under weston in Xvfb: the window shows at once and standard
# error holds only the program's own lines (no word of Qt's on the missing tray); the
# watcher started later gets the item, Escape then only hides the window and Activate
# shows it. A window process killed with -9 comes back at the next Activate with the name
# typed before (Ctrl+S then saves it); Exit from the item's menu ends both processes; a
# program killed with -9 takes its window process with it.
late_watcher_and_kills() {
  local settings=$HOME/.config/trivane/trivane.conf killed started pid lines
  "$binary" >"$work/late.out" 2>"$work/trivane-late.log" &
  trivane_pid=$!
  pids+=($trivane_pid)
  wait_for 20 window_drawn || fail "no window at start without a watcher: $(cat "$work/trivane-late.log")"
  sleep 1
  only_own_lines "$work/trivane-late.log" ||
    fail "without a watcher standard error holds lines of others: $(cat "$work/trivane-late.log")"
  start_watcher fresh
  next_item 0 || fail "the watcher started late got no item: $(cat "$work/trivane-late.log")"
  weston_key Escape
  wait_for 10 no_weston_window || fail "Escape did not hide the window once the watcher was there"
  sleep 1
  kill -0 "$trivane_pid" 2>/dev/null || fail "hiding the window ended the program with a watcher there"
  sni activate "$item"
  wait_for 10 window_drawn || fail "Activate did not show the window from the late item"

  weston_key alt+n ctrl+a shift+z e d
  sleep 1
  killed=$(window_processes)
  [ -n "$killed" ] || fail "no window process"
  kill -KILL $killed
  wait_for 10 no_weston_window || fail "the window stayed after its process was killed"
  sni activate "$item"
  wait_for 20 window_drawn || fail "Activate after the kill showed no window: $(cat "$work/trivane-late.log")"
  window_is_the_programs
  weston_key ctrl+s
  wait_for 10 grep -q '^person=Zed$' "$settings" ||
    fail "the window came back without the name typed before: $(cat "$settings" 2>/dev/null)"
  exit_from_menu

  lines=$(wc -l <"$work/items")
  "$binary" >"$work/late.out" 2>"$work/trivane-late2.log" &
  trivane_pid=$!
  pids+=($trivane_pid)
  next_item "$lines" || fail "the next run registered no item: $(cat "$work/trivane-late2.log")"
  sni activate "$item"
  wait_for 10 weston_window_shows || fail "Activate did not show the window"
  kill_takes_window_along
  wait_for 10 no_weston_window || fail "the window stayed after the program was killed with -9"
}

echo "- headless weston"
start_weston headless --debug
wayland_environment
start_watcher fresh
start_trivane 1
echo "item: $item"
sleep 1
no_weston_window || fail "a window shows at start"
sni activate "$item"
wait_for 10 weston_window_shows || fail "Activate did not show the window"
wait_for 10 window_drawn || fail "the window shows nothing: $(weston_window_geometry)"
window_is_the_programs
echo "window at $(weston_window_geometry) (x y width height)"
exit_from_menu
stop_watcher
stop_weston

echo "- weston in Xvfb, with keys"
start_weston x11 --debug
wayland_environment
start_watcher fresh
start_trivane 2
sni activate "$item"
wait_for 10 window_drawn || fail "Activate did not show the window under weston in Xvfb"
geometry=$(weston_window_geometry)
surface=$(window_surface) || fail "weston names no surface for the window"
weston_key ctrl+Tab
# The picture of the report at once, long before the engine can have drawn it.
wait_for 3 report_shows ||
  fail "Ctrl+Tab showed no report at once; weston shows: $(weston_scene | grep -A1 'top-level')"
wait_for 30 page_process || fail "no page process of the engine after the Report tab opened"
# Long enough for the engine's first frames and for a window made again to have been mapped.
sleep 3
report_shows || fail "the report does not show once the page is live"
echo "window at $geometry before the report showed, at $(weston_window_geometry) after"
[ "$(window_surface)" = "$surface" ] ||
  fail "the window is another surface ($(window_surface), was $surface) once the page is live"
[ "$(weston_window_geometry)" = "$geometry" ] ||
  fail "the window moved or changed its size once the page was live: $(weston_window_geometry), was $geometry"
weston_key Escape
wait_for 10 no_weston_window || fail "Escape did not hide the window"
sleep "${WAYLAND_HIDDEN_SECONDS:-5}"
kill -0 "$trivane_pid" 2>/dev/null || fail "the program ended when its window was hidden"
own=$(resident "$trivane_pid")
all=0
count=0
for pid in $(process_tree "$trivane_pid"); do
  all=$((all + $(resident "$pid")))
  count=$((count + 1))
done
echo "memory after the Report tab, hidden ${WAYLAND_HIDDEN_SECONDS:-5} s:" \
  "trivane $((own / 1024)) MiB resident; with its $((count - 1)) child processes $((all / 1024)) MiB"
second_start_hands_over
wait_for 10 window_drawn || fail "the second start did not show the hidden window"
window_is_the_programs
exit_from_menu
stop_watcher
stop_weston

echo "- weston in Xvfb, the watcher started after the program, processes killed with -9"
start_weston x11 --debug
wayland_environment
late_watcher_and_kills
stop_watcher
stop_weston
echo "PASS"
