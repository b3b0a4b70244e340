#!/usr/bin/env bash
# What the tray program costs while it waits: wake-ups and resident memory of the real
# `trivane` behind its tray icon on an Xvfb desktop with openbox and trayer.
#
#   bench/idle.sh [TRIVANE] [SETTLE_SECONDS] [WINDOW_SECONDS] [HIDDEN_SECONDS]
#
# Defaults: build/app/trivane, 10 s to settle, 60 s to measure, 300 s hidden. Measures three
# times: hidden with the Report tab never opened; hidden again, SETTLE_SECONDS after the
# window and its Report tab were opened once and the window closed, while the report's
# page is still kept; and in the window that ends HIDDEN_SECONDS after the close, once the
# page has been given back. Then it shows the window again and times how long the report
# takes to be on the screen. Wake-ups are the voluntary context switches summed over all
# the program's threads between the start and the end of the window (involuntary ones are
# shown for information). The web engine's helper processes are counted apart: their
# summed RSS counts shared pages once per process, so their summed PSS is shown beside it;
# the page (render) processes are the ones the helpers forked. With IDLE_TRIM=1 it also
# asks the hidden program, through gdb, to hand the C library's free heap back
# (malloc_trim) and shows what that gave.
#
# Exit status 0 when the hidden program, Report never opened, woke at most once a minute
# and stayed within 40 MiB resident, and HIDDEN_SECONDS after the Report tab was opened the
# program and its helpers held at most 120 MiB resident in all and no page process; 1 when
# not; 77 when a desktop tool is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/app/trivane}")
settle=${2:-10}
window=${3:-60}
hidden=${4:-300}
max_wakeups_per_minute=1
max_rss_kib=$((40 * 1024))
max_released_kib=$((120 * 1024))

source "$here/../tests/e2e/desktop.sh"
require_tools Xvfb openbox trayer xdotool wmctrl import convert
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
# The page processes: forked by the web engine's zygotes, where they keep the zygote's
# command line; the zygotes are started by the browser process (or, where the engine runs in
# the program itself, by the program).
render_processes() {
  local pid parent
  for pid in $(descendants "$trivane_pid"); do
    parent=$(awk '{ print $4 }' /proc/"$pid"/stat 2>/dev/null) || continue
    [ "$(tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null)" = \
      "$(tr '\0' ' ' </proc/"$parent"/cmdline 2>/dev/null)" ] && echo "$pid"
  done | wc -w
}

# The report is on the screen: its heading's light blue box covers some of the window.
report_shows() {
  local share shown
  # Without a window to name, import would wait for a click on the screen.
  shown=$(window_id) || return 1
  # The whole screen: a picture of the window alone leaves out the browser process's window,
  # which has a depth of its own.
  import -window root "$work/window.png" 2>/dev/null || return 1
  share=$(convert "$work/window.png" -fill black +opaque "#CCF4FF" -fill white \
    -opaque "#CCF4FF" -format '%[fx:mean]' info:)
  awk -v share="$share" 'BEGIN { exit !(share > 0.005) }'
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
  local renderers
  renderers=$(render_processes)
  if [ -n "$helpers" ]; then
    read -r v n t e < <(switches "^(${helpers// /|})\$")
    read -r rss hwm pss < <(memory $helpers)
    row "$label: $(wc -w <<<"$helpers") web helpers" "$v" "$n" "$t" "$e" "$rss" "$hwm" "$pss"
  fi
  read -r rss hwm pss < <(memory "$trivane_pid" $helpers)
  totals+=("$(printf '%-30s %9s %9s %9s %6s' "$label" "$rss" "$hwm" "$pss" "$renderers")")
  last_total_rss=$rss
  last_renderers=$renderers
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
totals=()
echo "settling ${settle} s, then measuring ${window} s hidden, Report never opened"
sleep "$settle"
measure "never opened"

echo "opening the window and its Report tab once"
xdotool mousemove "$icon_x" "$icon_y" click 1
wait_for 20 visible_window || fail "the click on the icon showed no window"
shown=$(window_id) || fail "the window is gone"
xdotool windowactivate --sync "$shown" 2>/dev/null || true
sleep 1
# Ctrl+Tab steps to the "Report" tab from any control; the web engine's helper processes
# starting shows that the tab opened.
xdotool key ctrl+Tab
wait_for 20 has_helpers || fail "the Report tab started no web engine"
sleep 5
wmctrl -c "$title"
wait_for 20 no_visible_window || fail "closing did not hide the window"
closed=$SECONDS
echo "settling ${settle} s, then measuring ${window} s hidden, Report opened once"
sleep "$settle"
measure "opened once"
kill -0 "$trivane_pid" || fail "trivane ended"

later=$((hidden - window - (SECONDS - closed)))
echo "waiting ${later} s, then measuring the ${window} s that end ${hidden} s after the close"
[ "$later" -gt 0 ] && sleep "$later"
measure "opened once, ${hidden} s later"
released_rss=$last_total_rss
released_renderers=$last_renderers
kill -0 "$trivane_pid" || fail "trivane ended"

if [ "${IDLE_TRIM:-0}" = 1 ]; then
  before_trim=$(status_kib "$trivane_pid" VmRSS)
  gdb -p "$trivane_pid" -batch -ex 'call (int) malloc_trim(0)' >"$work/gdb.log" 2>&1 ||
    fail "gdb could not call malloc_trim: $(tail -n3 "$work/gdb.log")"
  trimmed="malloc_trim(0) in trivane: $before_trim KiB resident before, $(status_kib "$trivane_pid" VmRSS) KiB after"
fi


echo
printf '%-30s %8s %6s %6s %5s %5s %9s %9s %9s\n' "hidden, ${window} s" wake-ups /min \
  invol. thr. ended "RSS KiB" "HWM KiB" "PSS KiB"
printf '%s\n' "${rows[@]}"
echo
printf '%-30s %9s %9s %9s %6s\n' "trivane and its helpers" "RSS KiB" "HWM KiB" "PSS KiB" "pages"
printf '%s\n' "${totals[@]}"
[ -n "${trimmed:-}" ] && echo "$trimmed"

echo "showing the window again; it opens on the Report tab"
shown_at=$(date +%s%N)
xdotool mousemove "$icon_x" "$icon_y" click 1
if wait_for 20 report_shows; then
  echo "report on the screen $((($(date +%s%N) - shown_at) / 1000000)) ms after the click on the" \
    "icon (each look takes a screenshot)"
else
  echo "the report did not come back within 20 s"
  back_failed=1
fi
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
if [ "$released_rss" -gt "$max_released_kib" ] || [ "$released_renderers" -ne 0 ]; then
  echo "over budget: ${hidden} s after the close $released_rss KiB resident in all and" \
    "$released_renderers page processes, at most $max_released_kib KiB and none"
  verdict=1
fi
[ -n "${back_failed:-}" ] && verdict=1
[ $verdict -eq 0 ] && echo "within budget: hidden with Report never opened, and ${hidden} s after it was"
exit $verdict
