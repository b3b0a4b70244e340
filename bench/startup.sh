#!/usr/bin/env bash
# How long the real `trivane` takes from its start to its tray icon on an Xvfb desktop
# with openbox and trayer, for the settings in the environment (XDG_CONFIG_HOME).
#
#   XDG_CONFIG_HOME=DIR bench/startup.sh [TRIVANE] [RUNS]
#
# Defaults: build/app/trivane, 5 runs. Prints each run's time and the median, in
# milliseconds. The icon is looked for every 20 ms, so a time is at most that late.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/app/trivane}")
runs=${2:-5}
config=${XDG_CONFIG_HOME:-}

source "$here/../tests/e2e/desktop.sh"
require_tools Xvfb openbox trayer xdotool
desktop_scratch
program_environment
# The program's scratch HOME must not hide the settings under test.
[ -n "$config" ] && export XDG_CONFIG_HOME=$config
start_desktop
start_tray

times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$binary" >"$work/trivane.log" 2>&1 &
  trivane_pid=$!
  until tray_icon_centre >/dev/null 2>&1; do
    [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 20000 ] || fail "no tray icon appeared"
    sleep 0.02
  done
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
  kill "$trivane_pid"
  wait "$trivane_pid" 2>/dev/null || true
done
echo "start-up to tray icon (ms): ${times[*]}"
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median (ms): " a[int((NR+1)/2)]}'
