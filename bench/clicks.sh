# Sourced by the benchmarks that click the icon (idle.sh, startup.sh), after
# tests/e2e/desktop.sh: what a platform does for a click timing, each as x11_NAME and
# wayland_NAME. point goes to the icon (X11: icon_x and icon_y) and click clicks it (X11: a
# press and a release at once, as `xdotool click` waits some 100 ms after the release before
# it returns; Wayland: the item's Activate through dbus-send, the item in $item);
# window_shows and window_gone look for the window; keys gives it keys.
x11_point() { xdotool mousemove "$icon_x" "$icon_y" sleep 0.1; }
x11_click() { xdotool mousedown 1 mouseup 1; }
x11_window_shows() { visible_window >/dev/null 2>&1; }
x11_window_gone() { ! visible_window >/dev/null 2>&1; }
x11_keys() {
  local id
  id=$(visible_window 2>/dev/null | head -n1)
  [ -n "$id" ] && xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key "$@"
}
wayland_point() { :; }
wayland_click() {
  dbus-send --session --type=method_call --dest="${item% *}" "${item#* }" \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0
}
wayland_window_shows() { weston_window_shows; }
wayland_window_gone() { no_weston_window; }
wayland_keys() { weston_key "$@"; }
