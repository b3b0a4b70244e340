#!/usr/bin/env bash
# The real program with a StatusNotifierItem host, as KDE Plasma and GNOME's AppIndicator
# extension offer it: a private session bus (dbus-run-session), a watcher of the test's own
# (sni.py) and an Xvfb display with openbox, but no X11 notification area.
#
#   sni_test.sh TRIVANE
#
# Started before any watcher, as at a login where the panel comes late, the program shows
# its window at once with nothing on standard error but its own lines; the watcher started
# after it still gets the item, with its title, tooltip and icon, and closing the window
# then only hides it; Activate shows it again, also after the watcher was started anew. A
# window process killed with -9 comes back at the next Activate with the name typed
# before, unsaved; a second start shows the window; Exit from the item's menu ends both
# processes with status 0. With the watcher gone, closing the window ends the program; a
# program killed with -9 takes its window process with it. Exits 77 (skipped) when a tool
# is missing.
set -euo pipefail

binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop.sh"
require_tools Xvfb openbox xdotool wmctrl dbus-run-session
/usr/bin/python3 -c 'import dbus, dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null ||
  { echo "SKIP: Debian's python3-dbus and python3-gi are needed"; exit 77; }

# Everything below runs on a session bus of its own.
if [ -z "${TRIVANE_SNI_BUS:-}" ]; then
  exec env TRIVANE_SNI_BUS=1 dbus-run-session -- "$0" "$@"
fi

desktop_scratch
start_desktop
program_environment
sni() { timeout 20 /usr/bin/python3 "$here/sni.py" "$@"; }
settings=$HOME/.config/trivane/trivane.conf

start_trivane() {
  "$binary" >"$work/trivane$1.out" 2>"$work/trivane$1.log" &
  trivane_pid=$!
  pids+=($trivane_pid)
}

# The program ends within 20 s with status 0, and its window processes with it.
ends_cleanly() {
  local started=$1 pid status=0
  process_ends "$trivane_pid" || fail "trivane did not end"
  wait "$trivane_pid" || status=$?
  [ "$status" -eq 0 ] || fail "trivane ended with status $status: $(cat "$work"/trivane*.log)"
  for pid in $started; do
    process_ends "$pid" || fail "the window process $pid outlived the program"
  done
}

# Closing the window hides it and the program goes on.
close_hides() {
  wmctrl -c "$title"
  wait_for 10 no_visible_window || fail "closing did not hide the window"
  sleep 1
  kill -0 "$trivane_pid" 2>/dev/null || fail "closing the window ended the program"
}

echo "- without a watcher the window shows at start"
start_trivane 1
wait_for 20 visible_window || fail "no window at start without a watcher: $(cat "$work/trivane1.log")"

echo "- a watcher started later gets the item"
start_watcher
next_item 0 || fail "trivane registered no item with the watcher started late: $(cat "$work/trivane1.log")"
echo "item: $item"
item_title=$(sni get "$item" Title)
tooltip=$(sni get "$item" ToolTip)
icon_name=$(sni get "$item" IconName)
pixmaps=$(sni get "$item" IconPixmap)
echo "title: $item_title"
echo "tooltip: ${tooltip:0:200}"
[[ $item_title == *rivane* ]] || fail "the item's title is $item_title"
[[ $tooltip == *Biorhythm* ]] || fail "the item's tooltip is $tooltip"
[[ $icon_name != "dbus.String('')" || $pixmaps == *dbus.Struct* ]] ||
  fail "the item has no icon: name $icon_name, pixmaps ${pixmaps:0:80}"

echo "- closing the window now hides it; Activate shows it"
close_hides
sni activate "$item"
wait_for 10 visible_window || fail "Activate did not show the window"

echo "- a watcher started anew gets the item again"
close_hides
stop_watcher
start_watcher
next_item 1 || fail "the item did not register with the new watcher"
sni activate "$item"
wait_for 10 visible_window || fail "Activate did not show the window after the watcher restarted"

echo "- a window process killed with -9 comes back with the unsaved name"
window=$(window_id) || fail "the window is gone"
xdotool windowactivate --sync "$window" 2>/dev/null || true
# Alt+N, the name's caption's key, puts the cursor in the name field.
xdotool key alt+n ctrl+a
xdotool type --delay 30 "Zed"
sleep 1
[ ! -e "$settings" ] || ! grep -q '^person=Zed$' "$settings" || fail "the name was saved before Ctrl+S"
killed=$(window_processes)
[ -n "$killed" ] || fail "no window process"
kill -KILL $killed
wait_for 10 no_visible_window || fail "the window stayed after its process was killed"
sni activate "$item"
wait_for 20 visible_window || fail "Activate after the kill showed no window: $(cat "$work/trivane1.log")"
[ "$(window_processes)" != "$killed" ] || fail "the killed window process is still the window's"
window=$(window_id) || fail "the window is gone"
xdotool windowactivate --sync "$window" 2>/dev/null || true
# What Ctrl+S saves is the name the field holds.
xdotool key ctrl+s
wait_for 10 grep -q '^person=Zed$' "$settings" ||
  fail "the window came back without the name typed before: $(cat "$settings" 2>/dev/null)"
[ "$(grep -c 'ended unexpectedly' "$work/trivane1.log")" -eq 1 ] ||
  fail "the killed window was not told of in one line: $(cat "$work/trivane1.log")"

echo "- a second start shows the window"
close_hides
status=0
timeout 20 "$binary" >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$work/second.log")"
wait_for 10 visible_window || fail "the second start did not show the window"

echo "- Exit from the item's menu ends both processes"
started=$(window_processes)
sni click "$item" Exit || fail "the item's menu has no Exit"
ends_cleanly "$started"
only_own_lines "$work/trivane1.log" || fail "standard error holds lines of others: $(cat "$work/trivane1.log")"

echo "- with the watcher gone, closing the window ends the program"
lines=$(wc -l <"$work/items")
start_trivane 2
next_item "$lines" || fail "the second run registered no item: $(cat "$work/trivane2.log" "$work/items")"
sni activate "$item"
wait_for 10 visible_window || fail "Activate did not show the window"
started=$(window_processes)
stop_watcher
sleep 1
wmctrl -c "$title"
ends_cleanly "$started"

echo "- a program killed with -9 takes its window process with it"
start_trivane 3
wait_for 20 visible_window || fail "no window at start without a watcher"
kill_takes_window_along
only_own_lines "$work/trivane3.log" || fail "standard error holds lines of others: $(cat "$work/trivane3.log")"
echo "PASS"
