#!/usr/bin/env bash
# Saved people across restarts of the real program, on a real X desktop (Xvfb, openbox,
# trayer) with a private session bus and a notification service of the test's own
# (notifications.py). The program's clock is set with libfaketime, on fixed days.
#
#   people_test.sh TRIVANE [TRAY.png [CRITICAL.png]]
#
# Types a person's name and birth date with real key presses, changes the period and the
# cycles, saves with Ctrl+S and quits through the tray menu; the next start shows the same
# person, period and cycles. The tray icon takes the colour of the day summary, computed
# here independently (daystate.py), on a clearly bad day, on a clearly good one and, past
# midnight, on a critical day. On the critical day exactly one notification is sent, however
# often the program starts. The Critical days tab is one Ctrl+Shift+Tab away from the chart.
# With TRAY it saves the icon on the good, the bad and the critical day side by side, four
# times enlarged; with CRITICAL the window on its Critical days tab.
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
tray_picture=${2:+$(realpath -m "$2")}
critical_picture=${3:+$(realpath -m "$3")}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop.sh"
require_tools Xvfb openbox trayer xdotool wmctrl import convert compare dbus-run-session faketime
/usr/bin/python3 -c 'import dbus, dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null ||
  { echo "SKIP: Debian's python3-dbus and python3-gi are needed"; exit 77; }

# Everything below runs on a session bus of its own.
if [ -z "${TRIVANE_PEOPLE_BUS:-}" ]; then
  exec env TRIVANE_PEOPLE_BUS=1 dbus-run-session -- "$0" "$@"
fi

name="Ada Quill"
birth=1990-03-15
# Typed whole in the short format the date field shows (dd/MM/yyyy under en_GB).
typed_birth=15/03/1990
# The cycles ticked after the change: Physical, Intellectual and Intuitional.
flags=1011000
period=45
# A day whose summary is close to -1, one whose summary is well above 0, and the next
# day, a critical day of one shown cycle.
bad_day=2026-08-02
good_day=2026-08-17
critical_day=2026-08-18

desktop_scratch
start_desktop
start_tray
program_environment
export XDG_CONFIG_HOME=$work/config
settings=$XDG_CONFIG_HOME/trivane/trivane.conf
# Days begin at midnight UTC.
export TZ=UTC LANG=C.UTF-8
unset LC_ALL
# Only the calendar moves; Qt's timers keep the machine's monotonic clock.
export FAKETIME_DONT_FAKE_MONOTONIC=1

/usr/bin/python3 "$here/notifications.py" "$work/notifications" &
pids+=($!)
wait_for 10 test -e "$work/notifications" || fail "the notification service did not start"

# Starts the program with its clock running from day $1 at the time $2 (1 p.m. unless
# given) and waits for its icon. Its LC_TIME makes Qt type and show dates as dd/MM/yyyy
# (the C library needs no such locale for that).
start_trivane() {
  LC_TIME=en_GB.UTF-8 faketime "$1 ${2:-13:00:00}" "$binary" >>"$work/trivane.log" 2>&1 &
  trivane_pid=$!
  pids+=($trivane_pid)
  wait_for 20 tray_icon_centre || fail "no tray icon appeared: $(cat "$work/trivane.log")"
  read -r icon_x icon_y < <(tray_icon_centre)
}

visible_windows() {
  xdotool search --onlyvisible --pid "$trivane_pid" --class '^trivane$' 2>/dev/null | wc -l
}
more_visible_windows_than() {
  [ "$(visible_windows)" -gt "$1" ]
}

# The tray menu's Exit, its last entry; the program ends with status 0.
quit_trivane() {
  local status=0 deadline=$((SECONDS + 20)) before
  before=$(visible_windows)
  xdotool mousemove "$icon_x" "$icon_y" click 3
  if ! wait_for 10 more_visible_windows_than "$before"; then
    # On a loaded machine the first click can come before the icon takes clicks.
    xdotool mousemove "$icon_x" "$icon_y" click 3
    wait_for 10 more_visible_windows_than "$before" || fail "the tray menu did not open"
  fi
  xdotool key Up Return
  while kill -0 "$trivane_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the tray menu's Exit did not end trivane"
    sleep 0.2
  done
  wait "$trivane_pid" || status=$?
  [ "$status" -eq 0 ] || fail "trivane ended with status $status"
}

show_window() {
  xdotool mousemove "$icon_x" "$icon_y" click 1
  wait_for 20 visible_window || fail "the click on the icon showed no window"
  window=$(window_id) || fail "the window is gone"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  sleep 1
}

# The chart page below the tabs, which names the person and the birth date and draws the
# period's days with the shown cycles.
chart_area() {
  import -window "$window" "$work/window.png"
  # Below the controls, above the status line, which says what the last command did.
  convert "$work/window.png" -crop +0+150 +repage -gravity South -chop 0x40 "$1"
}

# The colour of the icon's pixel at $1 and $2 quarters of its width and height, as #RRGGBB.
icon_pixel() {
  local icon WINDOW WIDTH HEIGHT X Y SCREEN
  for icon in $(xdotool search --onlyvisible --pid "$trivane_pid" --class '^trivane$'); do
    eval "$(xdotool getwindowgeometry --shell "$icon")"
    [ "$WIDTH" -le 48 ] && [ "$HEIGHT" -le 48 ] || continue
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/icon.png"
    convert "$work/icon.png" -format "#%[hex:p{$((WIDTH * $1 / 4)),$((HEIGHT * $2 / 4))}]" info: |
      cut -c1-7
    return 0
  done
  return 1
}

# The icon's colour a quarter of the way in from its top left corner: clear of a critical
# day's diamond in the middle and of the edge that the fill leaves alone.
icon_is() {
  [ "$(icon_pixel 1 1)" = "$1" ]
}

# The colour, kind and summary of day $1 for the person saved here.
expected_state() {
  /usr/bin/python3 "$here/daystate.py" "$birth" "$1" "$flags" || fail "pick another day than $1"
}
expected_colour() {
  local state
  state=$(expected_state "$1") || return 1
  echo "${state%% *}"
}

# The icon shows the colour of day $1's summary, and in its middle the colour $2: the
# same colour on an ordinary day, the black of the diamond on a critical one.
icon_shows_day() {
  local want
  want=$(expected_colour "$1")
  wait_for 10 icon_is "$want" ||
    fail "on $1 the icon is $(icon_pixel 1 1), not the day summary's $want"
  local middle=${2:-$want} got
  got=$(icon_pixel 2 2)
  [ "$got" = "$middle" ] || fail "on $1 the icon's middle is $got, not $middle"
  # The icon as it was read last, for the picture of the three days.
  cp "$work/icon.png" "$work/icon-$1.png"
}

notifications() {
  wc -l <"$work/notifications"
}

echo "- a person typed into the window, saved with Ctrl+S"
start_trivane "$bad_day"
show_window
chart_area "$work/default-chart.png"
xdotool mousemove --window "$window" 128 58 click 1
xdotool type --delay 30 "$name"
# Tab moves to the birth date, which takes the whole date typed in the short format.
xdotool key Tab
xdotool type --delay 60 "$typed_birth"
xdotool key Return
# The period three steps of 5 up from 30, and Sensitivity off and Intuitional on, by
# clicks on their text.
xdotool mousemove --window "$window" 400 62 click 1
xdotool key --delay 60 Up Up Up
xdotool mousemove --window "$window" 530 58 click 1
xdotool mousemove --window "$window" 530 86 click 1
xdotool key ctrl+s
wait_for 10 grep -q "^person=$name\$" "$settings" || fail "Ctrl+S saved no person"
grep -q "=$birth\$" "$settings" || fail "the person was not saved born on $birth: $(cat "$settings")"
icon_shows_day "$bad_day"
chart_area "$work/saved-chart.png"
differing=$(compare -metric AE "$work/default-chart.png" "$work/saved-chart.png" null: 2>&1 || true)
[ "${differing%% *}" != 0 ] || fail "the chart did not change with the person"
quit_trivane
for kept in "period=$period" "cycles=$flags"; do
  grep -qx "$kept" "$settings" || fail "$kept was not kept: $(cat "$settings")"
done

echo "- the next start shows the same person, period and cycles"
start_trivane "$bad_day"
icon_shows_day "$bad_day"
show_window
chart_area "$work/restored-chart.png"
differing=$(compare -metric AE "$work/saved-chart.png" "$work/restored-chart.png" null: 2>&1 || true)
[ "${differing%% *}" = 0 ] ||
  fail "the restored chart differs from the saved one in ${differing%% *} pixels"

echo "- Ctrl+Shift+Tab goes round from the chart to the Critical days tab, Ctrl+Tab back"
xdotool key ctrl+shift+Tab
sleep 1
chart_area "$work/critical-page.png"
differing=$(compare -metric AE "$work/restored-chart.png" "$work/critical-page.png" null: 2>&1 || true)
[ "${differing%% *}" != 0 ] || fail "Ctrl+Shift+Tab left the chart showing"
[ -z "$critical_picture" ] || cp "$work/window.png" "$critical_picture"
xdotool key ctrl+Tab
sleep 1
chart_area "$work/back-chart.png"
differing=$(compare -metric AE "$work/restored-chart.png" "$work/back-chart.png" null: 2>&1 || true)
[ "${differing%% *}" = 0 ] || fail "Ctrl+Tab did not bring the chart back"
wmctrl -c "$title"
wait_for 20 no_visible_window || fail "closing did not hide the window"
quit_trivane
# What the window held when it ended, kept again: the restored values.
for kept in "person=$name" "period=$period" "cycles=$flags"; do
  grep -qx "$kept" "$settings" || fail "$kept was not restored: $(cat "$settings")"
done
[ "$(notifications)" -eq 0 ] || fail "a notification on a day that is not critical"

echo "- a good day turns into a critical day at midnight, with one notification"
state=$(expected_state "$critical_day")
read -r _ kind _ <<<"$state"
[ "$kind" -ge 1 ] || fail "$critical_day is not a critical day for the test's person"
# A quarter of a minute before midnight: time for a slow start to show the good day's icon.
start_trivane "$good_day" 23:59:45
icon_shows_day "$good_day"
[ "$(notifications)" -eq 0 ] || fail "a notification on a day that is not critical"
critical_colour=$(expected_colour "$critical_day")
wait_for 30 icon_is "$critical_colour" || fail "the icon did not change at midnight"
icon_shows_day "$critical_day" "#000000"
wait_for 10 test "$(notifications)" -ge 1 || fail "no notification on a critical day"
kind_words=("" "a critical day" "a double critical day" "a triple critical day")
grep -q "$name.*: ${kind_words[$kind]} today (" "$work/notifications" ||
  fail "the notification does not name $name and ${kind_words[$kind]}: $(cat "$work/notifications")"
quit_trivane

echo "- a restart on the same day sends none again"
start_trivane "$critical_day"
icon_shows_day "$critical_day" "#000000"
# The day's notification goes out while the program starts, before its icon shows; the
# menu's Exit is handled after anything the start left for the event loop.
quit_trivane
count=$(notifications)
[ "$count" -eq 1 ] || fail "$count notifications on one critical day: $(cat "$work/notifications")"

if [ -n "$tray_picture" ]; then
  convert "$work/icon-$good_day.png" "$work/icon-$bad_day.png" "$work/icon-$critical_day.png" \
    -filter point -resize 400% -bordercolor white -border 8 +append "$tray_picture"
fi

echo "- nothing was said on standard error"
if grep -v '^Sandboxing disabled by user\.$' "$work/trivane.log"; then
  fail "the program wrote the lines above on standard error"
fi
echo "PASS"
