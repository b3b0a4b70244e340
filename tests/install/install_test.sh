#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs of it: the program,
# the browser module alone under lib/trivane, with no path of the build tree in either, a
# valid desktop entry, the hicolor icons, valid AppStream metainfo whose captioned
# screenshots are pictures of the repository's docs/, with release notes, both in every
# language of the translation files, a man page
# without warnings and a D-Bus service file with which a session bus starts the installed
# program.
#   install_test.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
for tool in desktop-file-validate appstreamcli rsvg-convert dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
expected=(bin/trivane "$libdir/trivane/libtrivane_browser.so" share/applications/trivane.desktop
  share/man/man1/trivane.1.gz share/doc/trivane/copyright
  share/icons/hicolor/scalable/apps/trivane.svg share/dbus-1/services/io.github.trivane.Trivane.service)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/trivane.png")
done
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 22 24 32 48 64 128 256; do
  got=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/trivane.png" 2>/dev/null || true)
  [[ $got == *"$size x $size"* ]] || fail "icon ${size}x${size} is: $got"
done
# The scalable icon draws at any size: a rounded square, its corners clear and its middle
# the dark blue of the PNGs, with the three curves' colours in it.
svg="$prefix/share/icons/hicolor/scalable/apps/trivane.svg"
if rsvg-convert -w 48 -h 48 "$svg" -o "$work/svg48.png" 2>"$work/svg.err"; then
  got=$(file -b "$work/svg48.png")
  [[ $got == *"48 x 48"* ]] || fail "the scalable icon drew as: $got"
  corner=$(convert "$work/svg48.png" -format '%[fx:int(255*p{0,0}.a)]' info:)
  middle=$(convert "$work/svg48.png" -format '%[hex:p{24,4}]' info:)
  [ "$corner" -eq 0 ] || fail "the scalable icon's corner is not clear (alpha $corner)"
  [[ ${middle:0:6} == 1B2959 ]] || fail "the scalable icon's square is #$middle, not #1B2959"
  for colour in DB4341 40BF60 4FA0FE; do
    convert "$work/svg48.png" -fill black +opaque "#$colour" -fill white -opaque "#$colour" \
      -format '%[fx:mean]' info: | awk '{ exit !($1 > 0.005) }' ||
      fail "the scalable icon has no curve of #$colour"
  done
else
  fail "the scalable icon does not draw: $(cat "$work/svg.err")"
fi
[ -x "$prefix/bin/trivane" ] || fail "bin/trivane is not executable"
# The report shows inside the window's own process: the module is all that lies beside it.
extra=$(find "$prefix/$libdir/trivane" -type f ! -name libtrivane_browser.so)
[ -z "$extra" ] || fail "more than the browser module under $libdir/trivane: $extra"

# The installed files must work once the build tree is gone: apart from the debugging
# notes, which name the sources' folders, no path of the build tree is in them.
for file in "$prefix/bin/trivane" "$prefix/$libdir/trivane/libtrivane_browser.so"; do
  objcopy --strip-debug "$file" "$work/stripped"
  if grep -qaF "$build" "$work/stripped" || strings -a -e l "$work/stripped" | grep -qF "$build"; then
    fail "$file names the build tree"
  fi
done
# Without -x: the literal sits beside others, and strings may join a neighbour's last
# character to it. A path of the build tree is refused above.
# Through a file: grep -q stops reading early, and under pipefail the writer's broken pipe
# would fail the check.
strings -a -e l "$prefix/bin/trivane" >"$work/texts"
grep -qF "/../$libdir/trivane" "$work/texts" ||
  fail "the program does not look for the browser relative to itself"

desktop-file-validate "$prefix/share/applications/trivane.desktop" || fail "desktop-file-validate"
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no metainfo file"
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli validate"
grep -q '<screenshot' "${metainfo[0]}" || fail "the metainfo has no screenshot"
# Each screenshot is a picture of the repository's docs/ folder, and has a caption.
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
python3 - "${metainfo[0]}" "$source_dir" <<'PY' || fail "the metainfo's screenshots, release notes or binary"
import os, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
bad = []
for shot in root.iter("screenshot"):
    url = shot.findtext("image", "")
    local = url.split("/docs/", 1)[-1] if "/docs/" in url else ""
    if not local or not os.path.isfile(os.path.join(sys.argv[2], "docs", local)):
        bad.append(f"screenshot {url} is not a picture in docs/")
    if not shot.findtext("caption", "").strip():
        bad.append(f"screenshot {url} has no caption")
for release in root.iter("release"):
    notes = release.find("description")
    if notes is None or not "".join(notes.itertext()).strip():
        bad.append(f"release {release.get('version')} has no notes")
if root.findtext("provides/binary") != "trivane":
    bad.append("the metainfo does not provide the binary trivane")
print("\n".join(bad))
sys.exit(1 if bad else 0)
PY

# The menu entry and the metainfo speak every language of translations/: each key a menu
# shows and each of the metainfo's summary, paragraphs and list items holds, in every
# language, that language's translation of its English text from the translation files.
python3 - "$prefix/share/applications/trivane.desktop" "${metainfo[0]}" "$source_dir/translations" \
  <<'PY' || fail "the menu entry or the metainfo in every language"
import glob, os, re, sys, xml.etree.ElementTree as ET
desktop, metainfo, folder = sys.argv[1:]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
translations = {}
for path in sorted(glob.glob(os.path.join(folder, "trivane_*.ts"))):
    language = re.fullmatch(r"trivane_(\w+)\.ts", os.path.basename(path)).group(1)
    if language == "en":
        continue
    texts = {}
    for context in ET.parse(path).getroot().iter("context"):
        if context.findtext("name") == "TDesktopEntry":
            for message in context.iter("message"):
                texts[message.findtext("source")] = message.findtext("translation")
    translations[language] = texts
bad = [] if len(translations) >= 6 else [f"only the languages {sorted(translations)}"]

entry = {}
with open(desktop, encoding="utf-8") as lines:
    for line in lines:
        key, _, value = line.rstrip("\n").partition("=")
        entry[key] = value
for key in ("Name", "GenericName", "Comment", "Keywords"):
    english = entry.get(key)
    if english is None:
        bad.append(f"the menu entry has no {key}")
        continue
    for language, texts in translations.items():
        want, got = texts.get(english), entry.get(f"{key}[{language}]")
        if not want:
            bad.append(f"trivane_{language}.ts has no translation of {key} {english!r}")
        elif got != want:
            bad.append(f"{key}[{language}] is {got!r}, not {want!r}")
# A Comment that reads as the English one is the English one.
for language in translations:
    if entry.get(f"Comment[{language}]") == entry.get("Comment"):
        bad.append(f"Comment[{language}] is the English text")

root = ET.parse(metainfo).getroot()
# Each English element is followed by its translations, one per language.
def translated(parent, tag):
    groups = []
    for element in parent.findall(tag):
        if element.get(LANG) is None:
            groups.append((" ".join("".join(element.itertext()).split()), {}))
        elif groups:
            groups[-1][1].setdefault(element.get(LANG), []).append(element.text)
    if not groups:
        bad.append(f"the metainfo has no {tag}")
    for text, found in groups:
        for language, texts in translations.items():
            if found.get(language) != [texts.get(text)] or not texts.get(text):
                bad.append(f"<{tag} xml:lang={language!r}> of {text[:40]!r}... is {found.get(language)}")
translated(root, "summary")
description = root.find("description")
translated(description, "p")
translated(description.find("ul"), "li")
print("\n".join(bad))
sys.exit(1 if bad else 0)
PY

# The man page: renders without groff warnings and names every mode.
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/trivane.1.gz" 2>"$work/man.err")
[ -s "$work/man.err" ] && fail "man page warnings: $(cat "$work/man.err")"
for mode in --report --chart --critical --compat --help --version; do
  grep -qF -- "$mode" <<<"$page" || fail "the man page does not name $mode"
done

# The D-Bus service file names the installed program, quoted as the bus splits Exec, and a
# session bus with only that folder starts it for a caller: without a display the program
# exits at once, which the bus tells apart from a program it could not find.
service="$prefix/share/dbus-1/services/io.github.trivane.Trivane.service"
if [ -f "$service" ]; then
  grep -qxF 'Name=io.github.trivane.Trivane' "$service" || fail "the D-Bus service file names another service"
  exec_line=$(sed -n 's/^Exec=//p' "$service")
  [ "$exec_line" = "\"$prefix/bin/trivane\"" ] || fail "the D-Bus service file starts $exec_line"
  cat >"$work/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$work</listen>
  <servicedir>$prefix/share/dbus-1/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  started=$(env -u DISPLAY -u WAYLAND_DISPLAY dbus-run-session --config-file="$work/bus.conf" -- \
    dbus-send --session --print-reply --reply-timeout=30000 --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.StartServiceByName \
    string:io.github.trivane.Trivane uint32:0 2>&1 || true)
  [[ $started == *Spawn.ChildExited* || $started == *"uint32 1"* ]] ||
    fail "the session bus did not start the installed program: $started"
fi

# The installed program runs from its new place.
"$prefix/bin/trivane" --version >/dev/null || fail "the installed program does not run"

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
