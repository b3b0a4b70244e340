#!/usr/bin/env bash
# What the tray program costs while it waits: wake-ups and resident memory of the real
# `trivane` behind its tray icon on an Xvfb desktop with openbox and trayer.
#
#   bench/idle.sh [TRIVANE] [SETTLE_SECONDS] [WINDOW_SECONDS]
#
# Defaults: build/app/trivane, 10 s to settle, 60 s to measure. Measures twice: hidden with
# the Report tab never opened, then again hidden after the window and its Report tab were
# opened once. Wake-ups are the voluntary context switches summed over all the program's
# threads between the start and the end of the window (involuntary ones are shown for
# information). The web engine's helper processes are counted apart: their summed RSS
# counts shared pages once per process, so their summed PSS is shown beside it.
#
# Exit status 0 when the hidden program, Report never opened, woke at most once a minute
# and stayed within 40 MiB resident; 1 when not; 77 when a desktop tool is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/app/trivane}")
settle=${2:-10}
window=${3:-60}
max_wakeups_per_minute=1
max_rss_kib=$((40 * 1024))

source "$here/../tests/e2e/desktop.sh"
require_tools Xvfb openbox trayer xdotool wmctrl
desktop_scratch

# The processes the program started, and theirs: the web engine's helpers.
descendants() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    echo "$child"
    descendants "$child"
  done
}
has_helpers() {
  [ -n "$(descendants "$trivane_pid")" ]
}

# One line per thread of the processes given: "pid tid name voluntary nonvoluntary".
snapshot() {
  local pid task
  for pid in "$@"; do
    for task in /proc/"$pid"/task/*; do
      awk -v pid="$pid" -v tid="${task##*/}" -v name="$(tr ' ' _ <"$task/comm")" '
        /^voluntary_ctxt_switches/ { v = $2 }
        /^nonvoluntary_ctxt_switches/ { n = $2 }
        END { print pid, tid, name, v, n }' "$task/status"
    done
  done 2>/dev/null
}

# A field of /proc/$1/status in KiB.
status_kib() {
  awk -v field="$2:" '$1 == field { print $2 }' /proc/"$1"/status
}

pss_kib() {
  awk '$1 == "Pss:" { print $2 }' /proc/"$1"/smaps_rollup 2>/dev/null || echo 0
}

# Memory summed over the processes given: "rss hwm pss" in KiB.
memory() {
  local pid rss=0 hwm=0 pss=0
  for pid in "$@"; do
    rss=$((rss + $(status_kib "$pid" VmRSS)))
    hwm=$((hwm + $(status_kib "$pid" VmHWM)))
    pss=$((pss + $(pss_kib "$pid")))
  done
  echo "$rss $hwm $pss"
}

# Switches between two snapshots, for the threads of the processes of the second one whose
# first column is in $1 (a pattern): "voluntary nonvoluntary threads ended_threads". A
# thread that began within the window counts whole; one that ended within it is lost with
# its count, so the ended ones are counted apart.
switches() {
  awk -v group="$1" '
    NR == FNR { if ($1 ~ group) { v0[$2] = $4; n0[$2] = $5 } next }
    $1 ~ group { v += $4 - v0[$2]; n += $5 - n0[$2]; t++; seen[$2] = 1 }
    END { for (tid in v0) if (!(tid in seen)) ended++
          print v + 0, n + 0, t + 0, ended + 0 }' "$work/before" "$work/after"
}

# The threads that woke, by process and name, for the reader who has to find out why.
woke() {
  awk 'NR == FNR { v0[$2] = $4; next }
       { d = $4 - v0[$2]; if (d > 0) printf "  %-7s %-7s %-20s %6d\n", $1, $2, $3, d }' \
    "$work/before" "$work/after"
}

row() {
  local label=$1 wakeups=$2 involuntary=$3 threads=$4 ended=$5 rss=$6 hwm=$7 pss=$8
  local per_minute
  per_minute=$(awk -v w="$wakeups" -v s="$window" 'BEGIN { printf "%.1f", w * 60 / s }')
  rows+=("$(printf '%-30s %8s %6s %6s %5s %5s %9s %9s %9s' "$label" "$wakeups" "$per_minute" \
    "$involuntary" "$threads" "$ended" "$rss" "$hwm" "$pss")")
}

# Measures for $window seconds and adds a row for the program and one for its helpers.
measure() {
  local label=$1 helpers
  snapshot "$trivane_pid" $(descendants "$trivane_pid") >"$work/before"
  sleep "$window"
  helpers=$(descendants "$trivane_pid" | paste -sd' ')
  snapshot "$trivane_pid" $helpers >"$work/after"
  local v n t e rss hwm pss
  read -r v n t e < <(switches "^${trivane_pid}\$")
  read -r rss hwm pss < <(memory "$trivane_pid")
  row "$label: trivane" "$v" "$n" "$t" "$e" "$rss" "$hwm" "$pss"
  if [ "$label" = "never opened" ]; then
    idle_wakeups=$v
    idle_rss=$rss
  fi
  if [ -n "$helpers" ]; then
    read -r v n t e < <(switches "^(${helpers// /|})\$")
    read -r rss hwm pss < <(memory $helpers)
    row "$label: $(wc -w <<<"$helpers") web helpers" "$v" "$n" "$t" "$e" "$rss" "$hwm" "$pss"
  fi
  {
    echo "threads that woke ($label): pid, tid, name, wake-ups"
    woke
  } >>"$work/woke"
}

program_environment
start_desktop
start_tray
"$binary" >"$work/trivane.log" 2>&1 &
trivane_pid=$!
pids+=($trivane_pid)
wait_for 20 tray_icon_centre || fail "no tray icon appeared"
read -r icon_x icon_y < <(tray_icon_centre)
no_visible_window || fail "a window is visible at start"

rows=()
echo "settling ${settle} s, then measuring ${window} s hidden, Report never opened"
sleep "$settle"
measure "never opened"

echo "opening the window and its Report tab once"
xdotool mousemove "$icon_x" "$icon_y" click 1
wait_for 20 visible_window || fail "the click on the icon showed no window"
shown=$(visible_window | head -n1)
xdotool windowactivate --sync "$shown" 2>/dev/null || true
sleep 1
# Ctrl+Tab steps to the "Report" tab from any control; the web engine's helper processes
# starting shows that the tab opened.
xdotool key ctrl+Tab
wait_for 20 has_helpers || fail "the Report tab started no web engine"
sleep 5
wmctrl -c "$title"
wait_for 20 no_visible_window || fail "closing did not hide the window"
echo "settling ${settle} s, then measuring ${window} s hidden, Report opened once"
sleep "$settle"
measure "opened once"
kill -0 "$trivane_pid" || fail "trivane ended"

echo
printf '%-30s %8s %6s %6s %5s %5s %9s %9s %9s\n' "hidden, ${window} s" wake-ups /min \
  invol. thr. ended "RSS KiB" "HWM KiB" "PSS KiB"
printf '%s\n' "${rows[@]}"
echo
cat "$work/woke"

echo
verdict=0
if awk -v w="$idle_wakeups" -v s="$window" -v max="$max_wakeups_per_minute" \
  'BEGIN { exit !(w * 60 / s > max) }'; then
  echo "over budget: $idle_wakeups wake-ups in $window s, at most $max_wakeups_per_minute a minute"
  verdict=1
fi
if [ "$idle_rss" -gt "$max_rss_kib" ]; then
  echo "over budget: $idle_rss KiB resident, at most $max_rss_kib KiB"
  verdict=1
fi
[ $verdict -eq 0 ] && echo "within budget: hidden, Report never opened"
exit $verdict
