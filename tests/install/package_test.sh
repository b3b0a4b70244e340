#!/usr/bin/env bash
# Builds the Debian package with CPack from the build, checks it with lintian (no errors)
# and, as root on a machine where Trivane is not installed yet, installs and removes it
# with dpkg, checking that the files come and go and that the installed program runs.
#   package_test.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
for tool in cpack dpkg-deb dpkg-shlibdeps lintian fakeroot; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log") ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
debs=("$work"/out/*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "FAIL: cpack made no package"; exit 1; }
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Architecture Depends

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6webenginewidgets6 libqt6webenginecore6-bin libqt6printsupport6 libc6 qt6-wayland; do
  grep -q "$needed" <<<"$depends" || { echo "FAIL: Depends lacks $needed"; exit 1; }
done
dpkg-deb -f "$deb" Recommends | grep -q qt6-translations-l10n ||
  { echo "FAIL: Recommends lacks qt6-translations-l10n"; exit 1; }

# Lintian's errors fail the test; its warnings are shown.
lintian --no-tag-display-limit "$deb" | tee "$work/lintian.log" || true
if grep -q '^E:' "$work/lintian.log"; then
  echo "FAIL: lintian reports errors"
  exit 1
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: dpkg -i needs root; the package was built and checked"
  exit 77
fi
if dpkg-query -W -f='${Status}' trivane 2>/dev/null | grep -q installed; then
  echo "SKIP: a trivane package is installed already; not touching it"
  exit 77
fi
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
dpkg -i "$deb" || { echo "FAIL: dpkg -i"; dpkg -r trivane || true; exit 1; }
mapfile -t files < <(dpkg -L trivane | while read -r path; do [ -f "$path" ] && echo "$path"; done)
[ -x /usr/bin/trivane ] || fail "/usr/bin/trivane is missing"
grep -q '/trivane/libtrivane_browser\.so$' < <(printf '%s\n' "${files[@]}") ||
  fail "the browser module is missing"
grep -q '/trivane/trivane-browser$' < <(printf '%s\n' "${files[@]}") &&
  fail "the package still holds a browser process's program"
/usr/bin/trivane --report --name Ann --birth 1990-05-17 --now 2024-01-01T12:00 >"$work/report.html" &&
  grep -q '<html' "$work/report.html" || fail "the installed program does not write a report"
dpkg -r trivane || fail "dpkg -r"
for path in "${files[@]}"; do
  [ -e "$path" ] && fail "left after removal: $path"
done
# CPack's ldconfig calls leave the package known to dpkg until it is purged.
dpkg -P trivane >/dev/null || fail "dpkg -P"
dpkg-query -W trivane >/dev/null 2>&1 && fail "dpkg still lists trivane after the purge"
[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
