#!/usr/bin/env bash
# The real program with a StatusNotifierItem host, as KDE Plasma and GNOME's AppIndicator
# extension offer it: a private session bus (dbus-run-session), a watcher of the test's own
# (sni.py) and an Xvfb display with openbox, but no X11 notification area.
#
#   sni_test.sh TRIVANE
#
# Checks that the program registers its item, that the item's title, tooltip and icon are
# set, that Activate shows the window and that the menu's Exit ends the program with
# status 0. Exits 77 (skipped) when a tool is missing.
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
sni() { /usr/bin/python3 "$here/sni.py" "$@"; }

sni watch "$work/items" &
pids+=($!)
wait_for 10 dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
  /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
  string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered ||
  fail "the watcher did not start"

"$binary" >"$work/trivane.log" 2>&1 &
trivane_pid=$!
pids+=($trivane_pid)
wait_for 20 grep -q . "$work/items" || fail "trivane registered no item: $(cat "$work/trivane.log")"
item=$(head -n1 "$work/items")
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

no_visible_window || fail "a window shows at start"
sni activate "$item"
wait_for 10 visible_window || fail "Activate did not show the window"

sni click "$item" Exit
status=0
deadline=$((SECONDS + 20))
while kill -0 "$trivane_pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the menu's Exit did not end trivane"
  sleep 0.2
done
wait "$trivane_pid" || status=$?
[ "$status" -eq 0 ] || fail "trivane ended with status $status"
echo "PASS"
