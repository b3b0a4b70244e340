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
# go (the report's browser process makes and drops windows of its own as it starts, and
# xdotool gives up on a window that vanishes under it), so it is tried for up to 10 s;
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
