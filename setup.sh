#!/usr/bin/env bash
# Sets Trivane up on a fresh Debian 12 machine and runs it or its tests:
#   ./setup.sh run [ARGS...]   install what is missing, build, run build/app/trivane ARGS
#   ./setup.sh test            install what is missing, build, run every test
# Needs root or sudo only when packages are missing.
set -euo pipefail

cd "$(dirname "$0")"
build_dir=${TRIVANE_BUILD_DIR:-build}

packages=(
  cmake ninja-build g++ qt6-base-dev qt6-webengine-dev libgl-dev libgtest-dev
  libbenchmark-dev libxcb1-dev xvfb xauth trayer xdotool openbox wmctrl imagemagick x11-apps
  fonts-dejavu-core fonts-liberation2 clang libclang-rt-14-dev time python3-icalendar
  desktop-file-utils appstream lintian dpkg-dev fakeroot file binutils man-db
  dbus python3-dbus python3-gi faketime librsvg2-bin at-spi2-core python3-pyatspi qt6-svg-dev
  poppler-utils weston qt6-wayland qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)

install_missing() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build_dir" --parallel "$(nproc)"
}

mode=${1:-}
case "$mode" in
  run)
    shift
    install_missing
    build
    exec "$build_dir/app/trivane" "$@"
    ;;
  test)
    install_missing
    # A new warning fails the tests like a failed test; the benchmarks run once each.
    build -DTRIVANE_WERROR=ON -DTRIVANE_BENCH=ON
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
    ;;
  *)
    echo "usage: $0 run [ARGS...] | test" >&2
    exit 2
    ;;
esac
