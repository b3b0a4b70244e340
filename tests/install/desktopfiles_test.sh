#!/usr/bin/env bash
# The build's writer of the menu entry and the metainfo in every language: from the shipped
# templates and translations it writes what desktop-file-validate and appstreamcli accept,
# and a template or a translation it cannot carry stops it with one line that names the
# text, leaving both outputs as they were.
#   desktopfiles_test.sh TOOL LRELEASE SOURCE_DIR BUILD_DIR
set -euo pipefail

tool=$1 lrelease=$2 source_dir=$3 build=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop_in="$source_dir/resources/trivane.desktop"
metainfo_in="$build/desktop/metainfo.xml.en"
qm=()
for ts in "$source_dir"/translations/trivane_*.ts; do
  language=$(basename "$ts" .ts)
  [ "$language" = trivane_en ] || qm+=("$build/translations/$language.qm")
done

# The shipped files, as the build writes them.
"$tool" "$desktop_in" "$work/ok.desktop" "$metainfo_in" "$work/ok.metainfo.xml" "${qm[@]}" ||
  fail "the shipped templates were refused"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/ok.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$work/ok.metainfo.xml" >"$work/as.out" ||
    fail "appstreamcli validate: $(cat "$work/as.out")"
fi

# A German translation file whose entry for SOURCE (a sed pattern of its escaped text) is
# changed by SED_SCRIPT, compiled as lrelease compiles the shipped one.
german_with() {
  local source=$1 script=$2
  mkdir -p "$work/qm"
  sed "/<source>$source<\/source>/,/<\/translation>/{$script}" \
    "$source_dir/translations/trivane_de.ts" >"$work/qm/trivane_de.ts"
  cmp -s "$work/qm/trivane_de.ts" "$source_dir/translations/trivane_de.ts" &&
    { echo "the fixture did not change the German file" >&2; return 1; }
  "$lrelease" -silent "$work/qm/trivane_de.ts" -qm "$work/qm/trivane_de.qm"
}

# Each case: a name, a command that prepares "$work/case" (a copy of both templates and of
# the compiled translations), and the words the one line of refusal must hold.
cases=(
  "a changed Comment|sed -i 's#^Comment=.*#Comment=Your cycles at a glance#' case/trivane.desktop|trivane.desktop Comment: \"Your cycles at a glance\" is not among the texts"
  "a hand-written translation|sed -i '/^Name=/a Name[de]=Trivane' case/trivane.desktop|Name[de] is written here from the translation files"
  "a hand-written language in the metainfo|sed -i 's#<summary>#<summary xml:lang=\"de\">#' case/metainfo.xml|<summary xml:lang=...> is written here"
  "markup in a paragraph|sed -i 's#Trivane lives in#Trivane <em>lives</em> in#' case/metainfo.xml|<p> holds markup"
  "a listed text neither file has|sed -i '/<li>One desktop notification/d' case/metainfo.xml|\"One desktop notification on a critical day\" of udesktoptexts.cpp is in neither"
  "broken XML|sed -i 's#</summary>#</summry>#' case/metainfo.xml|: Opening and ending tag mismatch"
  "an untranslated text|german_with 'Biorhythm Monitor' 's#<translation>[^<]*</translation>#<translation type=\"unfinished\"></translation>#' && cp qm/trivane_de.qm case/|trivane_de.qm has no translation of \"Biorhythm Monitor\""
  "a keyword list without its last semicolon|german_with 'biorhythm;cycles;critical days;compatibility;calendar;' 's#Kalender;</translation>#Kalender</translation>#' && cp qm/trivane_de.qm case/|the trivane_de.qm translation \"Biorhythmus;Zyklen;kritische Tage;Kompatibilität;Kalender\" does not end with a semicolon"
  "a translation file named otherwise|mv case/trivane_fr.qm case/french.qm|french.qm is not named trivane_<language>.qm"
  "a translation file that is not one|echo junk >case/trivane_it.qm|cannot read the translation file"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name prepare expected <<<"$row"
  rm -rf "$work/case" "$work/qm"
  mkdir "$work/case"
  cp "$desktop_in" "$work/case/trivane.desktop"
  cp "$metainfo_in" "$work/case/metainfo.xml"
  cp "${qm[@]}" "$work/case/"
  (cd "$work" && eval "$prepare") || { fail "$name: the case could not be prepared"; continue; }
  case_qm=("$work"/case/*.qm)
  echo "left as it was" >"$work/case/out.desktop"
  echo "left as it was" >"$work/case/out.metainfo.xml"
  status=0
  "$tool" "$work/case/trivane.desktop" "$work/case/out.desktop" "$work/case/metainfo.xml" \
    "$work/case/out.metainfo.xml" "${case_qm[@]}" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: not one line of refusal: $(cat "$work/err")"
  grep -qF -- "$expected" "$work/err" || fail "$name: said \"$(cat "$work/err")\", not \"$expected\""
  for out in out.desktop out.metainfo.xml; do
    [ "$(cat "$work/case/$out")" = "left as it was" ] || fail "$name: $out was written"
  done
done

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
