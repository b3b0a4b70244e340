#!/usr/bin/env bash
# How fast the real `trivane` comes up, on X11 and on Wayland:
#
#   bench/startup.sh [TRIVANE] [RUNS] [BARE_TRAY]
#
# Defaults: build/app/trivane, 11 runs of each case, bench/bare_tray of the same build (a Qt
# program that only shows a tray icon). STARTUP_PLATFORMS="x11 wayland" chooses the
# platforms. Everything runs on a private session bus, as every desktop has one.
#
# Start to icon: the time from just before the program is started to its icon being
# registered, Trivane and the bare tray program started in turn (the order swapped every
# run, so that both see the same load), with an X11 notification area (Xvfb, openbox,
# trayer; the icon's window mapped, looked for with xdotool every few ms, each look itself
# a process of a few ms, so these figures are in steps of some ms), with a
# StatusNotifierItem host on X11 (the tests' sni.py watcher, which notes the time of each
# registration as it takes the call, in microseconds) and under Wayland (weston in Xvfb,
# Qt's wayland platform, the same watcher). Beside each wall-clock time: the CPU time the
# program had used by then (user and system, in steps of the kernel's clock tick).
#
# Click to window: a fresh Trivane, its icon clicked (X11: the pointer on trayer's icon,
# then a press and a release with xdotool, the time taken from just before them; Wayland: the item's Activate through dbus-send) while no window process runs
# (cold: the window's process must start) and, after Escape hid the window, again while
# it still runs (warm). The window counts as on the screen once it is mapped (X11:
# xdotool's visible windows, polled) or has a view in weston's scene graph (weston-debug,
# polled; a look takes some ms, which the figures include). After the cold click the
# window is given Ctrl+Tab at once, for the Report tab; the report's page counts as live
# once the web engine's DevTools server (QTWEBENGINE_REMOTE_DEBUGGING, for these runs
# only) lists a page titled "Trivane Report", whichever process runs the engine. Those
# times are taken from the click and from the Ctrl+Tab.
#
# Prints each run, each case's medians and the ratio of Trivane's median to the bare
# program's, and the load average: on a busy machine the CPU times are the figures to go
# by. Exits 77 when a desktop tool is missing, 1 when a run fails.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/app/trivane}")
runs=${2:-11}
bare=$(realpath "${3:-$(dirname "$binary")/../bench/bare_tray}")
platforms=${STARTUP_PLATFORMS:-x11 wayland}
[ -x "$bare" ] || { echo "no bare tray program at $bare: build the target bare_tray"; exit 1; }

source "$here/../tests/e2e/desktop.sh"
source "$here/clicks.sh"
require_tools Xvfb openbox trayer xdotool wmctrl dbus-daemon dbus-send curl
case " $platforms " in *" wayland "*) require_tools weston weston-debug ;; esac
/usr/bin/python3 -c 'import dbus, dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null ||
  { echo "SKIP: Debian's python3-dbus and python3-gi are needed"; exit 77; }
desktop_scratch
program_environment
start_session_bus
mkdir -p "$work/config"
export XDG_CONFIG_HOME=$work/config
: >"$work/items"

# The wall clock in ms, in REPLY, without starting a process.
stamp() {
  local now=${EPOCHREALTIME/./}
  REPLY=$((now / 1000))
}
since() {
  local start=$1
  stamp
  REPLY=$((REPLY - start))
}

# The CPU time (user and system) that process $1 has used so far, in ms.
cpu_ms() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print int(($12 + $13) * 1000 / hz) }' \
    /proc/"$1"/stat
}

median() {
  printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}

# The process $1 and all its descendants, one a line.
process_tree() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1"); do process_tree "$child"; done
}
# Ends the program $1 and every process it started, and waits for them.
end_program() {
  local tree pid
  tree=$(process_tree "$1")
  kill $tree 2>/dev/null || true
  for pid in $tree; do
    timeout 10 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
  done
  wait "$1" 2>/dev/null || true
}

# An icon of process $1 in trayer: a mapped window of icon size.
x11_icon_shows() {
  local window WIDTH HEIGHT X Y SCREEN
  for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || continue
    [ "$WIDTH" -ge 16 ] && [ "$WIDTH" -le 48 ] && [ "$HEIGHT" -ge 16 ] && [ "$HEIGHT" -le 48 ] &&
      { icon_x=$((X + WIDTH / 2)) icon_y=$((Y + HEIGHT / 2)); return 0; }
  done
  return 1
}
# One more item registered with the watcher than before the start.
item_registered() {
  [ "$(wc -l <"$work/items")" -gt "$items_before" ]
}
icon_registered() {
  if [ "$host" = trayer ]; then x11_icon_shows "$1"; else item_registered; fi
}


# One start of program $1 to its icon; sets elapsed and cpu (ms).
start_once() {
  local program=$1 start pid
  items_before=$(wc -l <"$work/items" 2>/dev/null || echo 0)
  local start_us=${EPOCHREALTIME/./}
  start=$((start_us / 1000))
  "$program" >>"$work/start.log" 2>&1 &
  pid=$!
  until icon_registered "$pid"; do
    since "$start"
    [ "$REPLY" -lt 20000 ] || fail "$program: no icon registered in 20 s ($host)"
    kill -0 "$pid" 2>/dev/null || fail "$program ended before its icon showed: $(tail -n 3 "$work/start.log")"
    sleep 0.003
  done
  since "$start"
  elapsed=$REPLY
  # The watcher's own note of the registration, to a tenth of a ms.
  [ "$host" = trayer ] ||
    elapsed=$(awk -v start="$start_us" 'END { printf "%.1f", ($1 - start) / 1000 }' "$work/item-times")
  cpu=$(cpu_ms "$pid")
  end_program "$pid"
  sleep 0.3
}

# RUNS starts of Trivane and of the bare program in turn; adds a line to $summary.
start_case() {
  local label=$1 i ours=() ourcpu=() theirs=() theircpu=()
  for ((i = 1; i <= runs; i++)); do
    if ((i % 2)); then
      start_once "$binary"; ours+=("$elapsed"); ourcpu+=("$cpu")
      start_once "$bare"; theirs+=("$elapsed"); theircpu+=("$cpu")
    else
      start_once "$bare"; theirs+=("$elapsed"); theircpu+=("$cpu")
      start_once "$binary"; ours+=("$elapsed"); ourcpu+=("$cpu")
    fi
  done
  echo "$label, trivane wall (ms): ${ours[*]}"
  echo "$label, trivane CPU (ms):  ${ourcpu[*]}"
  echo "$label, bare wall (ms):    ${theirs[*]}"
  echo "$label, bare CPU (ms):     ${theircpu[*]}"
  local mo mt co ct
  mo=$(median "${ours[@]}") mt=$(median "${theirs[@]}")
  co=$(median "${ourcpu[@]}") ct=$(median "${theircpu[@]}")
  summary+=("$(printf '%-28s %8s %8s %7s %8s %8s' "$label" "$mo" "$mt" \
    "$(awk -v a="$mo" -v b="$mt" 'BEGIN { printf "%.2f", a / b }')" "$co" "$ct")")
}

# The DevTools server lists the report's page: the engine has it.
report_live() {
  curl -s --max-time 1 "http://127.0.0.1:$devtools_port/json/list" 2>/dev/null |
    grep -q '"title": "Trivane Report"'
}


# Polls "$@" as fast as it goes for up to 20 s; REPLY is the time since $start when it held.
until_true() {
  local start=$1
  shift
  until "$@"; do
    since "$start"
    [ "$REPLY" -lt 20000 ] || return 1
    sleep 0.002
  done
  since "$start"
}

# RUNS fresh programs: a cold click, Ctrl+Tab at once, Escape, a warm click.
click_case() {
  local label=$1 platform=$2 i start keyed pid cold=() warm=() live=() keylive=()
  for ((i = 1; i <= runs; i++)); do
    rm -rf "$XDG_CONFIG_HOME"/*
    items_before=$(wc -l <"$work/items" 2>/dev/null || echo 0)
    QTWEBENGINE_REMOTE_DEBUGGING=127.0.0.1:$devtools_port "$binary" >>"$work/click.log" 2>&1 &
    pid=$!
    until_true "$(stamp; echo "$REPLY")" icon_registered "$pid" || fail "$label: no icon"
    item=$(tail -n1 "$work/items" 2>/dev/null || true)
    sleep 1
    "${platform}_point"
    stamp
    start=$REPLY
    "${platform}_click"
    until_true "$start" "${platform}_window_shows" || fail "$label: the cold click showed no window"
    cold+=("$REPLY")
    stamp
    keyed=$REPLY
    "${platform}_keys" ctrl+Tab
    until_true "$start" report_live || fail "$label: the report's page did not come"
    live+=("$REPLY")
    keylive+=("$((REPLY - (keyed - start)))")
    sleep 1
    "${platform}_keys" Escape
    until_true "$(stamp; echo "$REPLY")" "${platform}_window_gone" || fail "$label: Escape did not hide the window"
    sleep 1
    [ "$(pgrep -P "$pid" | wc -l)" -ge 1 ] || fail "$label: the window's process ended at once"
    "${platform}_point"
    stamp
    start=$REPLY
    "${platform}_click"
    until_true "$start" "${platform}_window_shows" || fail "$label: the warm click showed no window"
    warm+=("$REPLY")
    end_program "$pid"
    sleep 0.5
  done
  echo "$label, cold click to window (ms):        ${cold[*]}"
  echo "$label, warm click to window (ms):        ${warm[*]}"
  echo "$label, cold click to live report (ms):   ${live[*]}"
  echo "$label, its Ctrl+Tab to live report (ms): ${keylive[*]}"
  clicks+=("$(printf '%-28s %8s %8s %10s %10s' "$label" "$(median "${cold[@]}")" \
    "$(median "${warm[@]}")" "$(median "${live[@]}")" "$(median "${keylive[@]}")")")
}

devtools_port=$((20000 + $$ % 20000))
summary=()
clicks=()
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

if [[ " $platforms " == *" x11 "* ]]; then
  start_desktop
  host=trayer
  start_tray
  start_case "X11, trayer"
  click_case "X11, trayer" x11
  kill "$tray_pid"
  wait "$tray_pid" 2>/dev/null || true
  host=sni
  start_watcher fresh
  start_case "X11, StatusNotifierItem"
  stop_watcher
fi

if [[ " $platforms " == *" wayland "* ]]; then
  start_weston x11 --debug
  wayland_environment
  export XDG_CONFIG_HOME=$work/config
  host=sni
  start_watcher fresh
  start_case "Wayland, StatusNotifierItem"
  click_case "Wayland" wayland
  stop_watcher
fi

echo
echo "medians of $runs runs, start to icon registered (ms): wall of trivane and of the bare"
echo "program, their ratio, CPU of trivane and of the bare program"
printf '%s\n' "${summary[@]}"
echo
echo "medians of $runs runs (ms): cold click to window, warm click to window, cold click to"
echo "the live report, Ctrl+Tab to the live report"
printf '%s\n' "${clicks[@]}"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
