#!/usr/bin/env bash
# How soon the report shows after a click on the tray icon that must start the window's
# process, and what that process holds once the report is live:
#
#   bench/reportview.sh [TRIVANE] [RUNS]
#
# Defaults: build/app/trivane, 5 runs. On an Xvfb desktop with openbox and trayer, the
# program is started, its icon clicked, the Report tab opened with Ctrl+Tab and the window
# hidden with Escape, so that the program remembers the tab; then, each run, the window's
# process is killed (as if it had ended after its two minutes hidden), and the icon clicked
# again. From the click on, the screen is taken with xwd as fast as it goes (some 30 to 40
# pictures a second here) for 4 s, and afterwards each picture is judged: the first that
# shows the report's heading is when the report showed (its picture, drawn without the
# engine), and the first after it that differs from it in more than 2,000 pixels is when
# the live page took its place. Prints each run's times from the click (ms, to within one
# picture) and the resident memory of the window's process alone and with the engine's
# processes, and the medians. Exits 77 when a desktop tool is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/app/trivane}")
runs=${2:-5}

source "$here/../tests/e2e/desktop.sh"
require_tools Xvfb openbox trayer xdotool xwd convert compare
desktop_scratch
start_desktop
start_tray
program_environment

now_ms() { echo $(($(date +%s%N) / 1000000)); }
window_pid() { pgrep -P "$trivane_pid" -x trivane; }
# Resident memory in KiB of the process $1 and all its descendants.
tree_resident() {
  local child total
  total=$(awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0)
  for child in $(pgrep -P "$1"); do total=$((total + $(tree_resident "$child"))); done
  echo "$total"
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
click_icon() {
  local centre
  centre=$(tray_icon_centre) || fail "no tray icon"
  # shellcheck disable=SC2086
  xdotool mousemove $centre click 1
}
# Pixels of the report heading's light blue in the picture $1.
heading_pixels() {
  convert "$1" -fill black +opaque '#CCF4FF' -fill white -opaque '#CCF4FF' \
    -format '%[fx:int(mean*w*h)]' info:
}

"$binary" >"$work/trivane.log" 2>&1 &
trivane_pid=$!
pids+=($trivane_pid)
wait_for 20 tray_icon_centre || fail "no tray icon: $(cat "$work/trivane.log")"
click_icon
wait_for 20 visible_window || fail "the icon's click showed no window"
xdotool windowactivate --sync "$(window_id)" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+Tab
sleep 5
xdotool key Escape
wait_for 10 no_visible_window || fail "Escape did not hide the window"

shown_times=() live_times=() own_sizes=() all_sizes=()
for run in $(seq "$runs"); do
  kill -KILL "$(window_pid)"
  wait_for 10 bash -c "! pgrep -P $trivane_pid -x trivane" || fail "the window's process did not end"
  sleep 2
  frames="$work/frames$run"
  mkdir "$frames"
  click_icon
  clicked=$(now_ms)
  deadline=$((clicked + 4000))
  count=0
  while [ "$(now_ms)" -lt "$deadline" ]; do
    taken=$(now_ms)
    # xwd gives up on a window that vanishes while it looks at the screen's windows, as the
    # starting program's do; that picture is left out.
    xwd -root -silent >"$frames/$((count + 1)).xwd" 2>/dev/null || continue
    count=$((count + 1))
    echo "$count $((taken - clicked))" >>"$frames/times"
  done
  shown= live=
  while read -r frame after; do
    convert "xwd:$frames/$frame.xwd" "$frames/$frame.png"
    if [ -z "$shown" ]; then
      [ "$(heading_pixels "$frames/$frame.png")" -gt 1000 ] && { shown=$after; reference=$frame; }
    else
      changed=$(compare -metric AE "$frames/$reference.png" "$frames/$frame.png" null: 2>&1 || true)
      [ "${changed%% *}" -gt 2000 ] && { live=$after; break; }
    fi
  done <"$frames/times"
  sleep 2
  window=$(window_pid)
  own=$(awk '/^VmRSS:/ { print $2 }' "/proc/$window/status")
  all=$(tree_resident "$window")
  echo "run $run: report shown ${shown:-never} ms, live page ${live:-never} ms after the click;" \
    "window process $((own / 1024)) MiB resident, with the engine's processes $((all / 1024)) MiB"
  shown_times+=("${shown:-99999}") live_times+=("${live:-99999}")
  own_sizes+=("$own") all_sizes+=("$all")
  rm -rf "$frames"
  xdotool key Escape
  wait_for 10 no_visible_window || fail "Escape did not hide the window"
done
echo "median: report shown $(printf '%s\n' "${shown_times[@]}" | median) ms," \
  "live page $(printf '%s\n' "${live_times[@]}" | median) ms after the click;" \
  "window process $(($(printf '%s\n' "${own_sizes[@]}" | median) / 1024)) MiB," \
  "with the engine's processes $(($(printf '%s\n' "${all_sizes[@]}" | median) / 1024)) MiB"
