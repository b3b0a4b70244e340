#!/usr/bin/env bash
# The window in the desktop's language and in the one kept in the settings file, on an Xvfb
# desktop without a notification area (so the window shows at start).
#
#   language_test.sh TRIVANE [GERMAN.png]
#
# Under a German desktop the window comes up with its German title and the tabs, boxes and
# buttons in German (read back through the screen-reader interface would need a bus; the
# title and the picture tell here); a French choice kept in the settings file wins over an
# English desktop. With GERMAN it saves the German window's picture.
# Exits 77 (skipped) when Xvfb is missing.
set -euo pipefail

binary=$(realpath "$1")
screenshot=${2:+$(realpath -m "$2")}

source "$(dirname "$0")/desktop.sh"
require_tools Xvfb openbox xdotool wmctrl import
desktop_scratch
program_environment
export XDG_CONFIG_HOME=$work/config
start_desktop

# Waits for the monitor's window under the title $1 and prints its id.
window_titled() {
  local id deadline=$((SECONDS + 30))
  until id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) && [ -n "$id" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
  echo "$id"
}

echo "- a German desktop gets the German window"
env -u LANGUAGE -u LC_MESSAGES LC_ALL=de_DE.UTF-8 "$binary" >"$work/trivane.log" 2>&1 &
trivane_pid=$!
pids+=($trivane_pid)
# xdotool matches the title byte by byte; the "ü" is left to the dot.
window=$(window_titled "Biorhythmus-Bericht f.*r heute") ||
  fail "no German window; titles: $(wmctrl -l | cut -d' ' -f5- | tr '\n' '|')"
sleep 2
import -window "$window" "$work/german.png"
[ -z "$screenshot" ] || cp "$work/german.png" "$screenshot"
kill "$trivane_pid"
wait "$trivane_pid" 2>/dev/null || true

echo "- the language kept in the settings wins over the desktop's"
mkdir -p "$XDG_CONFIG_HOME/trivane"
printf '[General]\nversion=1\n\n[view]\nlanguage=Fra\n' >"$XDG_CONFIG_HOME/trivane/trivane.conf"
chmod 600 "$XDG_CONFIG_HOME/trivane/trivane.conf"
env -u LANGUAGE -u LC_MESSAGES LC_ALL=en_GB.UTF-8 "$binary" >>"$work/trivane.log" 2>&1 &
trivane_pid=$!
pids+=($trivane_pid)
window_titled "Rapport du biorythme du jour" >/dev/null ||
  fail "no French window; titles: $(wmctrl -l | cut -d' ' -f5- | tr '\n' '|')"
echo "PASS"
