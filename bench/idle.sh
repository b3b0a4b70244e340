#!/usr/bin/env bash
# What Trivane costs while it waits, on X11 and on Wayland: the tray program alone, and all
# of Trivane's processes a while after the window and its Report tab were open once.
#
#   bench/idle.sh [TRIVANE] [SETTLE_SECONDS] [WINDOW_SECONDS] [HIDDEN_SECONDS]
#
# Defaults: build/app/trivane, 10 s to settle, 60 s to count wake-ups, 180 s hidden.
# IDLE_PLATFORMS="x11 wayland" chooses the platforms: X11 is Xvfb, openbox and trayer, the
# icon clicked with xdotool; Wayland is weston in Xvfb (keys through xdotool), Qt's wayland
# platform and the tests' sni.py watcher, the item's Activate called with dbus-send. Both
# on a private session bus.
#
# On each platform: SETTLE_SECONDS after the icon showed, WINDOW_SECONDS of the tray
# program alone (its processes, resident and proportional memory, whether the web engine
# is mapped into it, and its wake-ups: the voluntary context switches summed over its
# threads); then a click shows the window, Ctrl+Tab its Report tab, and once the report is
# on the screen (the report's light blue heading in a screenshot) and 5 s later Escape hides
# the window. HIDDEN_SECONDS after that (the window's process ends 120 s after the window
# hid) the same figures for every process of Trivane's, with the tray's wake-ups counted
# for WINDOW_SECONDS from SETTLE_SECONDS after the window's process ended (or as late as
# needed to end at HIDDEN_SECONDS), so that its end is not counted as waiting. Then a click shows the window again, on the Report tab it was left
# on, and the time until the report is on the screen is printed (each look is a
# screenshot of some tens of ms).
#
# Exit status 0 when on every platform the tray program alone held at most 30 MiB resident
# with no web engine mapped and woke at most once a minute, and HIDDEN_SECONDS after the
# Report tab was opened all of Trivane's processes held at most 60 MiB resident in all;
# 1 when not; 77 when a desktop tool is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/app/trivane}")
settle=${2:-10}
window=${3:-60}
hidden=${4:-180}
platforms=${IDLE_PLATFORMS:-x11 wayland}
max_wakeups_per_minute=1
max_tray_kib=$((30 * 1024))
max_all_kib=$((60 * 1024))

source "$here/../tests/e2e/desktop.sh"
source "$here/clicks.sh"
require_tools Xvfb openbox trayer xdotool wmctrl import convert dbus-daemon dbus-send
case " $platforms " in *" wayland "*) require_tools weston weston-debug weston-screenshooter ;; esac
/usr/bin/python3 -c 'import dbus, dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null ||
  { echo "SKIP: Debian's python3-dbus and python3-gi are needed"; exit 77; }
desktop_scratch
program_environment
start_session_bus
mkdir -p "$work/config"
export XDG_CONFIG_HOME=$work/config

# The process $1 and all its descendants, one a line.
process_tree() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1"); do process_tree "$child"; done
}

# One line per thread of the processes given: "pid tid name voluntary nonvoluntary". A thread
# that ends while it is read is left out (and counted as ended by `switches`).
snapshot() {
  local pid task
  for pid in "$@"; do
    for task in /proc/"$pid"/task/*; do
      awk -v pid="$pid" -v tid="${task##*/}" -v name="$(tr ' ' _ <"$task/comm")" '
        /^voluntary_ctxt_switches/ { v = $2 }
        /^nonvoluntary_ctxt_switches/ { n = $2 }
        END { print pid, tid, name, v, n }' "$task/status" || true
    done
  done 2>/dev/null
}
# Voluntary and involuntary switches between two snapshots, threads that began counting
# whole: "voluntary involuntary threads ended_threads".
switches() {
  awk 'NR == FNR { v0[$2] = $4; n0[$2] = $5; next }
       { v += $4 - v0[$2]; n += $5 - n0[$2]; t++; seen[$2] = 1 }
       END { for (tid in v0) if (!(tid in seen)) ended++
             print v + 0, n + 0, t + 0, ended + 0 }' "$1" "$2"
}
# The threads that woke, by process and name, for the reader who has to find out why.
woke() {
  awk 'NR == FNR { v0[$2] = $4; next }
       { d = $4 - v0[$2]; if (d > 0) printf "  %-7s %-7s %-20s %6d\n", $1, $2, $3, d }' "$1" "$2"
}

# Memory summed over the processes given: "rss pss" in KiB.
memory() {
  local pid rss=0 pss=0 r p
  for pid in "$@"; do
    r=$(awk '$1 == "VmRSS:" { print $2 }' /proc/"$pid"/status 2>/dev/null) || r=0
    p=$(awk '$1 == "Pss:" { print $2 }' /proc/"$pid"/smaps_rollup 2>/dev/null) || p=0
    rss=$((rss + ${r:-0}))
    pss=$((pss + ${p:-0}))
  done
  echo "$rss $pss"
}
# Whether the web engine's library is mapped into process $1.
engine_mapped() {
  grep -q 'libQt6WebEngineCore' /proc/"$1"/maps 2>/dev/null && echo yes || echo no
}

# Counts the tray program's wake-ups for $window seconds; sets tray_wakeups.
count_wakeups() {
  snapshot "$trivane_pid" >"$work/before"
  sleep "$window"
  snapshot "$trivane_pid" >"$work/after"
  read -r tray_wakeups tray_involuntary _ _ < <(switches "$work/before" "$work/after")
  {
    echo "threads of the tray program that woke ($platform, $1): pid, tid, name, wake-ups"
    woke "$work/before" "$work/after"
  } >>"$work/woke"
}

# A row: what is running now, and the tray's wake-ups just counted.
row() {
  local label=$1 tree count rss pss tray_rss tray_pss names
  tree=$(process_tree "$trivane_pid")
  count=$(wc -l <<<"$tree")
  read -r rss pss < <(memory $tree)
  read -r tray_rss tray_pss < <(memory "$trivane_pid")
  names=$(for pid in $tree; do
      local command
      command=$(tr '\0' '\n' </proc/"$pid"/cmdline 2>/dev/null | head -n1) || continue
      command=${command%% *}
      [ -n "$command" ] && echo "${command##*/}"
    done | sort | uniq -c | awk '{ printf "%s%s x%s", (n++ ? ", " : ""), $2, $1 }')
  local per_minute=-
  [ "$tray_wakeups" = - ] ||
    per_minute=$(awk -v w="$tray_wakeups" -v s="$window" 'BEGIN { printf "%.1f", w * 60 / s }')
  rows+=("$(printf '%-8s %-26s %6s %5s %9s %9s %6s %9s %9s  %s' "$platform" "$label" \
    "$tray_wakeups" "$per_minute" \
    "$tray_rss" "$tray_pss" "$(engine_mapped "$trivane_pid")" "$rss" "$pss" "$names")")
  last_rss=$rss last_tray_rss=$tray_rss last_count=$count
}

# The report is on the screen: its heading's light blue fills more than 1000 pixels of the
# window.
blue_in() {
  [ "$(convert "$1" -fill black +opaque '#CCF4FF' -fill white -opaque '#CCF4FF' \
    -format '%[fx:int(mean*w*h)]' info:)" -gt 1000 ]
}
x11_report_shows() {
  local id
  id=$(visible_window 2>/dev/null | head -n1)
  [ -n "$id" ] || return 1
  import -window "$id" "$work/shot.png" 2>/dev/null && blue_in "$work/shot.png"
}
wayland_report_shows() {
  local geometry
  geometry=$(weston_window_geometry) || return 1
  set -- $geometry
  weston_screenshot "$work/shot.png" || return 1
  convert "$work/shot.png" -crop "${3}x${4}+${1}+${2}" "$work/crop.png" && blue_in "$work/crop.png"
}


# The whole measure on one platform; adds rows and verdicts.
measure_platform() {
  rm -rf "$XDG_CONFIG_HOME"/*
  "$binary" >"$work/trivane-$platform.log" 2>&1 &
  trivane_pid=$!
  pids+=($trivane_pid)
  if [ "$platform" = x11 ]; then
    wait_for 20 tray_icon_centre || fail "x11: no tray icon appeared"
    read -r icon_x icon_y < <(tray_icon_centre)
  else
    wait_for 20 grep -q . "$work/items" || fail "wayland: no item registered"
    item=$(tail -n1 "$work/items")
  fi
  echo "$platform: settling ${settle} s, then counting ${window} s, the window never opened"
  sleep "$settle"
  count_wakeups "never opened"
  row "tray alone, never opened"
  [ "$last_count" -eq 1 ] || verdicts+=("$platform: the tray program runs $last_count processes before any click")
  check_tray "before the window opened"

  echo "$platform: the window, its Report tab, then hidden"
  "${platform}_point"
  "${platform}_click"
  wait_for 20 "${platform}_window_shows" || fail "$platform: the click showed no window"
  sleep 1
  "${platform}_keys" ctrl+Tab
  wait_for 30 "${platform}_report_shows" || fail "$platform: Ctrl+Tab showed no report"
  sleep 5
  "${platform}_keys" Escape
  wait_for 20 "${platform}_window_gone" || fail "$platform: Escape did not hide the window"
  local closed=$SECONDS
  sleep "$settle"
  tray_wakeups=-
  row "hidden ${settle} s"
  # The tray's wake-ups are counted once its window's process has ended and it settled, so
  # that the end itself is not counted; the count ends HIDDEN_SECONDS after the hide or
  # later.
  wait_for "$hidden" window_process_gone || true
  if [ -z "$(pgrep -P "$trivane_pid")" ]; then
    ends+=("$platform: the window's process ended $((SECONDS - closed)) s after the hide")
  else
    ends+=("$platform: the window's process still runs $((SECONDS - closed)) s after the hide")
  fi
  sleep "$settle"
  local later=$((hidden - window - (SECONDS - closed)))
  [ "$later" -gt 0 ] && sleep "$later"
  echo "$platform: counting ${window} s, from $((SECONDS - closed)) s after the hide"
  count_wakeups "report opened once, hidden"
  row "hidden $((SECONDS - closed)) s"
  kill -0 "$trivane_pid" || fail "$platform: trivane ended"
  check_tray "${hidden} s after the report"
  if [ "$last_rss" -gt "$max_all_kib" ]; then
    verdicts+=("$platform: ${hidden} s after the report all processes held $last_rss KiB, at most $max_all_kib")
  fi

  local start
  "${platform}_point"
  start=$(date +%s%N)
  "${platform}_click"
  if wait_for 20 "${platform}_report_shows"; then
    backs+=("$platform: the report on the screen $((($(date +%s%N) - start) / 1000000)) ms after the click")
  else
    backs+=("$platform: the report did not come back within 20 s of the click")
    verdicts+=("$platform: the report did not come back")
  fi
  local tree
  tree=$(process_tree "$trivane_pid")
  kill $tree 2>/dev/null || true
  for pid in $tree; do timeout 10 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true; done
}

window_process_gone() {
  [ -z "$(pgrep -P "$trivane_pid")" ]
}

# The tray program's own goals.
check_tray() {
  if awk -v w="$tray_wakeups" -v s="$window" -v max="$max_wakeups_per_minute" \
    'BEGIN { exit !(w * 60 / s > max) }'; then
    verdicts+=("$platform, $1: the tray program woke $tray_wakeups times in $window s, at most $max_wakeups_per_minute a minute")
  fi
  [ "$last_tray_rss" -le "$max_tray_kib" ] ||
    verdicts+=("$platform, $1: the tray program held $last_tray_rss KiB, at most $max_tray_kib")
  [ "$(engine_mapped "$trivane_pid")" = no ] ||
    verdicts+=("$platform, $1: the web engine is mapped into the tray program")
}

rows=()
verdicts=()
backs=()
ends=()
: >"$work/woke"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
if [[ " $platforms " == *" x11 "* ]]; then
  platform=x11
  start_desktop
  start_tray
  measure_platform
  kill "$tray_pid"
fi
if [[ " $platforms " == *" wayland "* ]]; then
  platform=wayland
  start_weston x11 --debug
  wayland_environment
  export XDG_CONFIG_HOME=$work/config
  start_watcher fresh
  measure_platform
fi

echo
printf '%-8s %-26s %6s %5s %9s %9s %6s %9s %9s  %s\n' "" "" "tray" "/min" "tray RSS" \
  "tray PSS" "engine" "all RSS" "all PSS" "processes"
printf '%-8s %-26s %6s %5s %9s %9s %6s %9s %9s\n' "" "" "wakes" "" "KiB" "KiB" "mapped" "KiB" "KiB"
printf '%s\n' "${rows[@]}"
echo
printf '%s\n' "${ends[@]}" "${backs[@]}"
echo
cat "$work/woke"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
if [ "${#verdicts[@]}" -gt 0 ]; then
  printf 'over budget: %s\n' "${verdicts[@]}"
  exit 1
fi
echo "within budget: the tray program alone, and everything ${hidden} s after the report, on $platforms"
