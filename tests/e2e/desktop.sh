# Shell functions for scripts that run the real program on an Xvfb desktop: sourced, not
# run. After `desktop_scratch`, $work is a scratch folder and every process started here
# (or added to the array pids) ends, and the folder goes, when the script exits.

title="Today's Biorhythm Report"

# Exits 77 (skipped) unless every tool named is installed.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool not found; ./setup.sh installs it"
      exit 77
    fi
  done
}

desktop_scratch() {
  work=$(mktemp -d)
  pids=()
  trap desktop_cleanup EXIT
}
desktop_cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -n "${KEEP_WORK:-}" ] && cp -r "$work" /tmp/keptwork; rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# Xvfb picks a free display itself and names it once it accepts clients, so that runs in
# parallel never collide. Exports DISPLAY.
start_xvfb() {
  # A test may ask for another screen size through XVFB_SCREEN.
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_for 20 grep -q . "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$work/display")
}

start_desktop() {
  start_xvfb
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for 20 wmctrl -m || fail "openbox did not start"
}

# The notification area; its process is tray_pid.
start_tray() {
  trayer --edge top --align right --widthtype pixel --width 96 --height 32 \
    --transparent false --SetDockType true --expand false >"$work/trayer.log" 2>&1 &
  tray_pid=$!
  pids+=($tray_pid)
  wait_for 20 xdotool search --class trayer || fail "trayer did not start"
  sleep 1
}

# What the program needs to run here: a home and runtime folder of its own, the real X
# display, and (as we run as root) the web engine without its sandbox.
program_environment() {
  export QTWEBENGINE_DISABLE_SANDBOX=1
  export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
  mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$HOME"
  unset QT_QPA_PLATFORM
}

# The window ids of visible top-level windows with the monitor's title.
visible_window() {
  xdotool search --onlyvisible --name "^${title}\$"
}
no_visible_window() {
  ! visible_window
}
# The id of the monitor's visible window. A search can miss it while other windows come and
# go (the web engine makes and drops windows of its own as it starts, and xdotool gives up
# on a window that vanishes under it), so it is tried for up to 10 s;
# prints nothing and fails when there is none.
window_id() {
  local id deadline=$((SECONDS + 10))
  until id=$(visible_window 2>/dev/null | head -n1) && [ -n "$id" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
  echo "$id"
}

# Screen coordinates of the centre of the tray icon of the program trivane_pid: its one
# mapped window of icon size.
tray_icon_centre() {
  local window WIDTH HEIGHT X Y
  for window in $(xdotool search --onlyvisible --pid "$trivane_pid" --class '^trivane$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$WIDTH" -ge 16 ] && [ "$WIDTH" -le 48 ] && [ "$HEIGHT" -ge 16 ] && [ "$HEIGHT" -le 48 ]; then
      echo $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
      return 0
    fi
  done
  return 1
}

# A session bus of the test's own, ended with the test like the rest; exports
# DBUS_SESSION_BUS_ADDRESS. Unlike a run under dbus-run-session, an end of the test by a
# signal takes the bus down with everything else.
start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" \
    >"$work/bus.log" 2>&1 &
  pids+=($!)
  wait_for 10 grep -q . "$work/bus" || fail "the session bus did not start: $(cat "$work/bus.log")"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
}

# A Wayland compositor of the test's own, Debian's weston, whose socket lies in a runtime
# folder of the test (mode 0700), so that runs in parallel never meet:
#   start_weston [headless|x11] [WESTON_OPTIONS...]
# headless draws into memory only and has no keyboard or mouse; x11 runs weston as a window
# inside an Xvfb display of its own, where weston_key and weston_click reach its clients
# through xdotool. Pass --debug for weston_screenshot and weston_window_geometry, which use
# weston's debug protocols. The output is WESTON_SIZE (1280x800). Exports XDG_RUNTIME_DIR
# and WAYLAND_DISPLAY; weston's process is weston_pid and its log $work/weston.log.
start_weston() {
  local backend=${1:-headless}
  [ $# -eq 0 ] || shift
  local size=${WESTON_SIZE:-1280x800}
  local width=${size%x*} height=${size#*x}
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  weston_socket=wayland-trivane-$$
  weston_backend=$backend
  # A flat background and no panel leave nothing on the screen but the clients' windows, and
  # without an idle time the screen never blanks or locks during a slow run.
  cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff203040
panel-position=none
locking=false
INI
  case "$backend" in
    headless) ;;
    x11)
      # The X screen is larger than weston's window, so that the pointer can leave it and
      # enter again (weston's pointer focus starts only with an enter).
      XVFB_SCREEN="$((width + 64))x$((height + 64))x24" start_xvfb
      weston_x_display=$DISPLAY
      ;;
    *) fail "start_weston: no backend $backend (headless or x11)" ;;
  esac
  weston --backend="$backend-backend.so" --use-pixman --socket="$weston_socket" \
    --width="$width" --height="$height" --config="$work/weston.ini" --log="$work/weston.log" \
    "$@" >"$work/weston.out" 2>&1 &
  weston_pid=$!
  pids+=($weston_pid)
  export WAYLAND_DISPLAY=$weston_socket
  wait_for 20 weston_ready ||
    fail "weston did not start: $(tail -n 5 "$work/weston.log" "$work/weston.out" 2>/dev/null)"
}
# weston listens once its socket is there; under X its window must be there too.
weston_ready() {
  kill -0 "$weston_pid" && test -S "$XDG_RUNTIME_DIR/$weston_socket" || return 1
  [ "$weston_backend" != x11 ] ||
    DISPLAY=$weston_x_display xdotool search --class '^Weston Compositor$' >/dev/null
}

# Ends weston with SIGTERM, as a session's end does, and fails unless it ends within 10 s
# with status 0 and takes its socket with it.
stop_weston() {
  local status=0
  kill -TERM "$weston_pid" 2>/dev/null || true
  timeout 10 tail --pid="$weston_pid" -f /dev/null ||
    { kill -KILL "$weston_pid" 2>/dev/null; fail "weston did not end on SIGTERM"; }
  wait "$weston_pid" 2>/dev/null || status=$?
  [ "$status" -eq 0 ] || fail "weston ended with status $status: $(tail -n 5 "$work/weston.log")"
  [ ! -e "$XDG_RUNTIME_DIR/$weston_socket" ] || fail "weston left its socket behind"
}

# What the program needs to run under weston: program_environment, then Qt's Wayland
# platform on weston's socket and no X display (the Xvfb of the x11 backend stays in
# weston_x_display for the tools that drive it).
wayland_environment() {
  program_environment
  export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$weston_socket
  unset DISPLAY
}

# Writes a picture of weston's whole output to the PNG file $1 (weston-screenshooter,
# which weston offers only with --debug).
weston_screenshot() {
  local shots=$work/screenshots
  rm -rf "$shots"
  mkdir -p "$shots"
  # It names its picture by the time, in the folder it runs in.
  (cd "$shots" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
  local shot
  shot=$(ls "$shots"/*.png 2>/dev/null | head -n1)
  [ -n "$shot" ] && mv "$shot" "$1"
}

# Weston's scene graph (views and their surfaces, with --debug) as text.
weston_scene() {
  timeout 10 weston-debug scene-graph 2>/dev/null
}
# "X Y WIDTH HEIGHT" of the first mapped top-level window titled $1 (default: the
# monitor's), as weston places it, decoration included; fails when there is none. A hidden
# window has no view.
weston_window_geometry() {
  # Read whole first: awk stops early, and a writer cut off would fail the pipe (pipefail).
  local scene
  scene=$(weston_scene) || return 1
  awk -v label="top-level window '${1:-$title}' of " '
    index($0, label) { found = 1; next }
    found && /position:/ {
      gsub(/->/, " ")
      gsub(/[(),]/, " ")
      print $2, $3, $4 - $2, $5 - $3
      exit
    }
    END { exit !found }' <<<"$scene"
}
# The process id of the client whose top-level window is titled $1 (default: the monitor's).
weston_window_pid() {
  local scene
  scene=$(weston_scene) || return 1
  awk -v label="top-level window '${1:-$title}' of " '
    index($0, label) && match($0, /PID [0-9]+/) {
      print substr($0, RSTART + 4, RLENGTH - 4)
      found = 1
      exit
    }
    END { exit !found }' <<<"$scene"
}
weston_window_shows() {
  weston_window_geometry "$@" >/dev/null
}
# Only a scene graph that weston did give shows that the window is not there.
no_weston_window() {
  local scene
  scene=$(weston_scene) && [ -n "$scene" ] || return 1
  ! grep -qF "top-level window '${1:-$title}' of " <<<"$scene"
}

# Keys (xdotool key's names) and clicks at weston's coordinates for weston's clients under
# the x11 backend. Weston takes the pointer only once it entered weston's window, and the
# X pointer may already lie inside at start, so weston_pointer_to first leaves the window;
# keys go to the X window under the pointer (Xvfb runs no window manager), which must be
# weston's.
weston_pointer_to() {
  local size=${WESTON_SIZE:-1280x800}
  DISPLAY=$weston_x_display xdotool mousemove "$((${size%x*} + 32))" "$((${size#*x} + 32))" \
    sleep 0.2 mousemove "$1" "$2" sleep 0.2
}
weston_click() {
  weston_pointer_to "$1" "$2"
  DISPLAY=$weston_x_display xdotool click 1
}
weston_key() {
  local X Y SCREEN WINDOW size=${WESTON_SIZE:-1280x800}
  eval "$(DISPLAY=$weston_x_display xdotool getmouselocation --shell)"
  [ "$X" -lt "${size%x*}" ] && [ "$Y" -lt "${size#*x}" ] ||
    weston_pointer_to "$((${size%x*} / 2))" "$((${size#*x} / 2))"
  DISPLAY=$weston_x_display xdotool key --delay 80 "$@"
}

# A StatusNotifierItem watcher of the test's own (sni.py) on the session bus, started as
# itself so that watcher_pid is the watcher's process; each item that registers is one
# more line of $work/items, and the time it registered at (microseconds since 1970) one
# more line of $work/item-times. "start_watcher fresh" empties that list first, for a test
# that takes its last line as the item.
start_watcher() {
  if [ "${1:-}" = fresh ]; then : >"$work/items"; else touch "$work/items"; fi
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/sni.py" watch "$work/items" "$work/item-times" &
  watcher_pid=$!
  pids+=($watcher_pid)
  wait_for 10 timeout 5 dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
    /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
    string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered ||
    fail "the watcher did not start"
}
stop_watcher() {
  kill "$watcher_pid" 2>/dev/null || true
  wait "$watcher_pid" 2>/dev/null || true
}
# Waits up to 20 s for the item after the first $1 registered items; sets item.
next_item() {
  wait_for 20 items_past "$1" || return 1
  item=$(tail -n1 "$work/items")
}
items_past() {
  [ "$(wc -l <"$work/items")" -gt "$1" ]
}

# The window processes of the program trivane_pid, one a line.
window_processes() {
  pgrep -P "$trivane_pid" -x trivane || true
}
# Waits up to 20 s for the process $1 to end.
process_ends() {
  timeout 20 tail --pid="$1" -f /dev/null
}
# Kills the program trivane_pid with -9 and fails unless it had window processes and each
# of them ends with it.
kill_takes_window_along() {
  local started pid
  started=$(window_processes)
  [ -n "$started" ] || fail "no window process"
  kill -KILL "$trivane_pid"
  wait "$trivane_pid" 2>/dev/null || true
  for pid in $started; do
    process_ends "$pid" || fail "the window process $pid outlived the program killed with -9"
  done
}
# Standard error of the program holds nothing but its own lines.
only_own_lines() {
  ! grep -v '^trivane: ' "$1" | grep -v '^Sandboxing disabled by user\.$' | grep -q .
}
