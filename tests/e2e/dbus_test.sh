#!/usr/bin/env bash
# The program's D-Bus interface as other programs use it: the real program on a real X
# desktop (Xvfb, openbox, trayer), on a session bus of the test's own whose only service
# folder holds the program's .service file, called through python3-dbus (trivanebus.py).
# The program's clock is set with libfaketime.
#
#   dbus_test.sh TRIVANE
#
# The process in the tray owns the name, never the window's. Status(), Report() and
# CriticalDays() answer what the command line prints for the same person and moment, byte
# for byte; the running object describes the interface of the file in the tree; arguments
# the command line refuses are refused with its words; DayChanged tells of a new tray
# person and of a faked midnight; ShowWindow() shows the window; Status() counts the cycles
# ticked there; a stopped window keeps no call waiting. Without a bus the program runs all
# the same, saying so in one line, and with none running a call starts it through the
# .service file as if the user had.
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop.sh"
require_tools Xvfb openbox trayer xdotool dbus-daemon faketime pgrep
/usr/bin/python3 -c 'import dbus, dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null ||
  { echo "SKIP: Debian's python3-dbus and python3-gi are needed"; exit 77; }

bus() {
  /usr/bin/python3 "$here/trivanebus.py" "$@"
}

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

"$binary" --add-person --name "Ada Quill" --birth 1990-03-15 >/dev/null
"$binary" --add-person --name "Bo Lind" --birth 1985-07-01 >/dev/null
day=2026-08-17
next_day=2026-08-18

# The bus knows the program only through the .service file made from the tree's template,
# and it starts it with the environment the bus was started with: this desktop's.
mkdir -p "$work/services"
sed "s|@TRIVANE_DBUS_EXEC@|$binary|" "$here/../../resources/dbus/io.github.trivane.Trivane.service.in" \
  >"$work/services/io.github.trivane.Trivane.service"
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$work/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile --print-address=3 3>"$work/bus" \
  >"$work/bus.log" 2>&1 &
pids+=($!)
wait_for 10 grep -q . "$work/bus" || fail "the session bus did not start: $(cat "$work/bus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

bus watch "$work/told" &
pids+=($!)
wait_for 10 test -e "$work/told" || fail "the DayChanged watch did not start"
name_free() {
  ! bus owner
}
told() {
  local count
  count=$(grep -c . "$work/told" || true)
  echo "$count"
}
told_at_least() {
  [ "$(told)" -ge "$1" ]
}

# Starts the program with its clock running from $1 and waits for its icon and its name on
# the bus. faketime runs it as a child: trivane_pid is the program itself.
start_trivane() {
  faketime "$1" "$binary" >>"$work/trivane.log" 2>&1 &
  faketime_pid=$!
  pids+=($faketime_pid)
  wait_for 10 pgrep -P "$faketime_pid" || fail "faketime started no program"
  trivane_pid=$(pgrep -P "$faketime_pid")
  wait_for 20 tray_icon_centre || fail "no tray icon appeared: $(cat "$work/trivane.log")"
  wait_for 20 bus owner || fail "nobody took the name on the bus: $(cat "$work/trivane.log")"
}

# SIGTERM, as the end of a session sends, ends the program with status 0.
stop_trivane() {
  kill -TERM "$trivane_pid"
  timeout 20 tail --pid="$trivane_pid" -f /dev/null || fail "SIGTERM did not end trivane"
  local status=0
  wait "$faketime_pid" || status=$?
  [ "$status" -eq 0 ] || fail "trivane ended with status $status"
}

# What the bus answers to the call $1 with the arguments after it, against the command line's
# output for the arguments after "--"; both are written to files, so that a final line break
# counts.
same_answer() {
  local method=$1
  shift
  local call=()
  while [ "$1" != -- ]; do
    call+=("$1")
    shift
  done
  shift
  bus call "$method" "${call[@]}" >"$work/bus.out" || fail "$method ${call[*]} was refused"
  "$binary" "$@" >"$work/cli.out" || fail "the command line refused $*"
  cmp -s "$work/bus.out" "$work/cli.out" ||
    fail "$method ${call[*]} answered $(cat "$work/bus.out"), the command line $*: $(cat "$work/cli.out")"
}

echo "- the program in the tray owns the name, and its Status() is that of --status"
start_trivane "$day 13:00:00"
[ "$(bus owner)" = "$trivane_pid" ] || fail "the name belongs to process $(bus owner), not $trivane_pid"
same_answer Status -- --status --format json --now "$day"
grep -q '"person":"Ada Quill"' "$work/bus.out" || fail "Status() is not of the first saved person"
same_answer Report "Ada Quill" "$day" -- --report --format json --person "Ada Quill" --now "$day"
same_answer CriticalDays "Bo Lind" "$day" 60 -- --critical --format json --person "Bo Lind" \
  --from "$day" --days 60

echo "- the running object describes the interface of the file in the tree"
bus interface >"$work/running.xml" || fail "the running object has no interface io.github.trivane.Trivane1"
bus interface "$here/../../resources/dbus/io.github.trivane.Trivane1.xml" >"$work/tree.xml"
diff -u "$work/tree.xml" "$work/running.xml" >&2 || fail "the running object's interface differs"

echo "- arguments the command line refuses are refused with its words"
# Each line: the call's arguments, then "|" and the command line's for the same request. Report
# takes a date alone, which the command line's words for a date (those of --from) refuse.
while IFS='|' read -r call cli; do
  eval "call=($call)" "cli=($cli)"
  if bus call "${call[@]}" >/dev/null 2>"$work/error"; then
    fail "${call[*]} was answered"
  fi
  status=0
  "$binary" "${cli[@]}" >/dev/null 2>"$work/cli.err" || status=$?
  [ "$status" -ne 0 ] || fail "the command line took ${cli[*]}"
  want="io.github.trivane.Trivane1.Error.InvalidArgs: $(sed 's/^trivane: //' "$work/cli.err")"
  [ "$(cat "$work/error")" = "$want" ] || fail "${call[*]} gave '$(cat "$work/error")', not '$want'"
done <<'CASES'
Report Nobody 2026-08-17|--report --format json --person Nobody --now 2026-08-17
Report "Ada Quill" 2026-02-30|--report --format json --person "Ada Quill" --now 2026-02-30
Report "Ada Quill" 17.08.2026|--critical --format json --person "Ada Quill" --from 17.08.2026
Report "Ada Quill" 2026-08-17T10:00|--critical --format json --person "Ada Quill" --from 2026-08-17T10:00
CriticalDays "Ada Quill" 2026-08-17 0|--critical --format json --person "Ada Quill" --from 2026-08-17 --days 0
CriticalDays "Ada Quill" 2026-08-17 3661|--critical --format json --person "Ada Quill" --from 2026-08-17 --days 3661
CriticalDays "Ada Quill" 9999-12-30 5|--critical --format json --person "Ada Quill" --from 9999-12-30 --days 5
CriticalDays "" 2026-08-17 5|--critical --format json --person "" --from 2026-08-17 --days 5
CASES
# A call with arguments of the wrong kinds never reaches the program's methods.
if bus call CriticalDays "Ada Quill" "$day" >/dev/null 2>"$work/error"; then
  fail "CriticalDays without a number of days was answered"
fi
[ "$(told)" -eq 0 ] || fail "DayChanged was sent with no change: $(cat "$work/told")"

echo "- another tray person, chosen in the settings file, is told with DayChanged"
# Written beside and moved over the file, as a program that saves settings does.
printf '%s\n\n[window]\nperson=Bo Lind\n' "$(cat "$settings")" >"$work/settings.new"
mv "$work/settings.new" "$settings"
wait_for 20 told_at_least 1 || fail "no DayChanged came with the new tray person"
"$binary" --status --format json --now "$day" >"$work/cli.out"
grep -q '"person":"Bo Lind"' "$work/cli.out" || fail "the command line's tray person is not Bo Lind"
cmp -s "$work/told" "$work/cli.out" ||
  fail "DayChanged told $(cat "$work/told"), the command line $(cat "$work/cli.out")"
same_answer Status -- --status --format json --now "$day"

echo "- ShowWindow() shows the window, whose process never owns the name"
no_visible_window || fail "a window is visible before ShowWindow()"
bus call ShowWindow || fail "ShowWindow() was refused"
wait_for 30 visible_window || fail "ShowWindow() showed no window"
window_pid=$(pgrep -P "$trivane_pid" | head -n1)
[ -n "$window_pid" ] || fail "no window process runs"
[ "$(bus owner)" = "$trivane_pid" ] || fail "the name went to process $(bus owner)"

echo "- a name typed in the window makes a new tray person, told with DayChanged"
window=$(window_id) || fail "the window is gone"
xdotool windowactivate --sync "$window" 2>/dev/null || true
# The name field, its text replaced by a new name and taken with Return.
xdotool mousemove --window "$window" 128 58 click 1
xdotool key ctrl+a
xdotool type --delay 30 "Cy Moor"
xdotool key Return
typed_told() {
  tail -n1 "$work/told" | grep -q '"person":"Cy Moor"'
}
wait_for 20 typed_told || fail "no DayChanged came with the name typed in the window: $(cat "$work/told")"
# Once for the name, not for every letter of it.
[ "$(told)" -eq 2 ] || fail "DayChanged was sent for the letters typed: $(cat "$work/told")"
# The window keeps Bo Lind's birth date under the new name.
"$binary" --status --format json --name "Cy Moor" --birth 1985-07-01 --now "$day" >"$work/cli.out"
tail -n1 "$work/told" >"$work/typed"
cmp -s "$work/typed" "$work/cli.out" ||
  fail "DayChanged told $(cat "$work/typed"), the command line $(cat "$work/cli.out")"
same_answer Status -- --status --format json --name "Cy Moor" --birth 1985-07-01 --now "$day"

echo "- Status() counts the cycles ticked in the window, as the tray icon does"
# A click on Sensitivity's text in the list of cycles takes its tick away.
xdotool mousemove --window "$window" 530 58 click 1
status_of_window() {
  bus call Status >"$work/bus.out" &&
    "$binary" --status --format json --name "Cy Moor" --birth 1985-07-01 --cycles 0,2 \
      --now "$day" >"$work/cli.out" &&
    cmp -s "$work/bus.out" "$work/cli.out"
}
wait_for 20 status_of_window ||
  fail "without Sensitivity Status() is $(cat "$work/bus.out"), the command line's $(cat "$work/cli.out")"

echo "- a stopped window keeps no caller waiting"
kill -STOP "$window_pid"
TRIVANEBUS_TIMEOUT=5 same_answer Status -- --status --format json --name "Cy Moor" --birth 1985-07-01 \
  --cycles 0,2 --now "$day"
TRIVANEBUS_TIMEOUT=5 bus call ShowWindow || fail "ShowWindow() waited for a stopped window"
TRIVANEBUS_TIMEOUT=5 same_answer Report "Bo Lind" "$day" -- --report --format json --person "Bo Lind" \
  --now "$day"
kill -CONT "$window_pid"
stop_trivane
[ "$(told)" -eq 2 ] || fail "DayChanged was sent again: $(cat "$work/told")"

echo "- DayChanged tells of the new day at midnight"
start_trivane "$day 23:59:50"
"$binary" --status --format json --now "$next_day" >"$work/cli.out"
wait_for 40 told_at_least 3 || fail "no DayChanged came at midnight"
tail -n1 "$work/told" >"$work/midnight"
cmp -s "$work/midnight" "$work/cli.out" ||
  fail "DayChanged told $(cat "$work/midnight") at midnight, the command line $(cat "$work/cli.out")"
same_answer Status -- --status --format json --now "$next_day"
stop_trivane
[ "$(told)" -eq 3 ] || fail "DayChanged was sent more than once at midnight: $(cat "$work/told")"

echo "- without a session bus the program runs all the same and says so once"
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus "$binary" >"$work/no-bus.log" 2>&1 &
trivane_pid=$!
faketime_pid=$trivane_pid
pids+=($trivane_pid)
wait_for 20 tray_icon_centre || fail "no tray icon appeared without a bus: $(cat "$work/no-bus.log")"
sleep 1
stop_trivane
[ "$(grep -c . "$work/no-bus.log")" -eq 1 ] &&
  grep -qx 'trivane: no session bus: going on without D-Bus' "$work/no-bus.log" ||
  fail "without a bus the program said: $(cat "$work/no-bus.log")"

echo "- with none running, a call starts the program through the .service file"
name_free || fail "the name is still owned"
bus call Status >"$work/bus.out" || fail "the bus did not start trivane for Status(): $(cat "$work/bus.log")"
"$binary" --status --format json >"$work/cli.out"
cmp -s "$work/bus.out" "$work/cli.out" ||
  fail "the started program's Status() is $(cat "$work/bus.out"), the command line's $(cat "$work/cli.out")"
trivane_pid=$(bus owner) || fail "the started program does not own the name"
[ "$(realpath "/proc/$trivane_pid/exe")" = "$binary" ] || fail "the bus started $(realpath "/proc/$trivane_pid/exe")"
# A normal start: its icon in the tray and no window.
wait_for 20 tray_icon_centre || fail "the started program shows no tray icon: $(cat "$work/bus.log")"
no_visible_window || fail "the started program shows a window"
kill -TERM "$trivane_pid"
timeout 20 tail --pid="$trivane_pid" -f /dev/null || fail "SIGTERM did not end the started trivane"
wait_for 10 name_free || fail "the name outlived the program"

echo "- nothing was said on standard error"
if grep -v '^Sandboxing disabled by user\.$' "$work/trivane.log"; then
  fail "the program wrote the lines above on standard error"
fi
echo PASS
