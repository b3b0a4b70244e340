#!/usr/bin/env bash
# How long the real `trivane` takes from its start to its tray icon being registered, with
# an X11 notification area (trayer) and with a StatusNotifierItem host (the tests' sni.py
# watcher), each with no settings file and with a settings file of 1,000 saved people.
#
#   bench/startup.sh [TRIVANE] [RUNS]
#
# Defaults: build/app/trivane, 11 runs of each of the four cases. Everything runs on an Xvfb
# desktop with openbox and on a private session bus (as every desktop has one); the X11 runs
# have trayer and no watcher on the bus, the StatusNotifierItem runs the watcher and no
# trayer. The time runs from just before the program is started to the moment its icon
# window is mapped in trayer (looked for every 5 ms with xdotool, which itself takes a few
# ms) or its item is registered with the watcher (the watcher's file looked at every 5 ms).
# Prints each run's wall-clock time and the CPU time the program had used by then (user and
# system, in steps of the kernel's clock tick), each case's medians in milliseconds, and the
# load average: on a busy machine the CPU time is the figure to go by.
# Exits 77 when a desktop tool is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/app/trivane}")
runs=${2:-11}

source "$here/../tests/e2e/desktop.sh"
require_tools Xvfb openbox trayer xdotool dbus-daemon
/usr/bin/python3 -c 'import dbus, dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null ||
  { echo "SKIP: Debian's python3-dbus and python3-gi are needed"; exit 77; }
desktop_scratch
program_environment

now_ms() {
  echo $(($(date +%s%N) / 1000000))
}

# The CPU time (user and system) that process $1 has used so far, in ms.
cpu_ms() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print int(($12 + $13) * 1000 / hz) }' \
    /proc/"$1"/stat
}

median() {
  printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}

# A settings folder whose file holds $1 people: the program saves the first, which makes
# the file as the program writes it; the others are added in the same form (a person's key
# is the UTF-8 of the name in hexadecimal), as a thousand starts of the program would take
# minutes here.
people_folder() {
  local count=$1 folder=$work/config-$1 i name
  mkdir -p "$folder"
  XDG_CONFIG_HOME=$folder "$binary" --add-person --name "Person 1" --birth 1950-02-03 ||
    fail "could not save a person"
  for ((i = 2; i <= count; i++)); do
    name=$(printf 'Person %d' "$i" | od -An -tx1 | tr -d ' \n')
    printf '%s=%d-%02d-%02d\n' "$name" $((1940 + i % 70)) $((1 + i % 12)) $((1 + i % 28))
  done >>"$folder/trivane/trivane.conf"
  XDG_CONFIG_HOME=$folder "$binary" --people | wc -l | grep -qx "$count" ||
    fail "the settings file does not hold $count people"
  echo "$folder"
}

# The registration the case waits for: the icon's window in trayer, or one more item
# registered with the watcher than before the start.
icon_registered() {
  if [ "$host" = x11 ]; then
    tray_icon_centre >/dev/null 2>&1
  else
    [ "$(wc -l <"$work/items")" -gt "$items_before" ]
  fi
}

# One case: RUNS starts with the settings of XDG_CONFIG_HOME=$2; adds a line to $summary.
measure_case() {
  local label=$1 config=$2 times=() cpus=() start elapsed
  for _ in $(seq "$runs"); do
    items_before=$(wc -l <"$work/items" 2>/dev/null || echo 0)
    start=$(now_ms)
    XDG_CONFIG_HOME=$config "$binary" >"$work/trivane.log" 2>&1 &
    trivane_pid=$!
    until icon_registered; do
      [ $(($(now_ms) - start)) -lt 20000 ] || fail "$label: no tray icon appeared"
      sleep 0.005
    done
    elapsed=$(($(now_ms) - start))
    times+=("$elapsed")
    cpus+=("$(cpu_ms "$trivane_pid")")
    kill "$trivane_pid"
    wait "$trivane_pid" 2>/dev/null || true
    sleep 0.3
  done
  echo "$label, wall (ms): ${times[*]}"
  echo "$label, CPU (ms): ${cpus[*]}"
  summary+=("$(printf '%-34s %6s %6s' "$label" "$(median "${times[@]}")" "$(median "${cpus[@]}")")")
}

# A session bus of our own for every case: the program looks for a StatusNotifierItem host
# there before it falls back to the X11 notification area.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
pids+=($!)
wait_for 10 grep -q . "$work/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

echo "making a settings file of 1,000 people"
empty=$work/config-0
mkdir -p "$empty"
thousand=$(people_folder 1000)
start_desktop
: >"$work/items"
summary=()
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

host=x11
start_tray
measure_case "X11 tray, no settings" "$empty"
measure_case "X11 tray, 1,000 people" "$thousand"
kill "$tray_pid"

host=sni
/usr/bin/python3 "$here/../tests/e2e/sni.py" watch "$work/items" &
pids+=($!)
wait_for 10 dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
  /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
  string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered ||
  fail "the watcher did not start"
measure_case "StatusNotifierItem, no settings" "$empty"
measure_case "StatusNotifierItem, 1,000 people" "$thousand"

echo
echo "medians of $runs runs, start to icon registered: wall and CPU time (ms)"
printf '%s\n' "${summary[@]}"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
