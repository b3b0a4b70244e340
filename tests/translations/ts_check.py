#!/usr/bin/env python3
"""Fails when a shipped translation file has an entry left to do.

Each file is brought up to date with the program's sources in a copy (so that a text added
to the code and never translated shows as unfinished, and one removed from it as vanished),
then every entry must be finished, hold each place marker of its source (%1, %n) and, where
it counts, one form for each plural form of its language.

usage: ts_check.py LUPDATE TS_FOLDER SOURCE_FOLDER...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MARKERS = re.compile(r"%L?(\d|n)")
# Plural forms in Qt's rules: English, German, Spanish, Portuguese, Italian and Dutch say
# "1 day", "2 days"; French also says "0 jour".
FORMS = {"en": 2, "de": 2, "es": 2, "pt": 2, "fr": 2, "it": 2, "nl": 2}


def markers(text):
    return sorted(set(MARKERS.findall(text or "")))


def problems(path, language):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{os.path.basename(path)}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append(f"{where} is {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if len(forms) != FORMS[language]:
                    found.append(f"{where} has {len(forms)} plural forms, not {FORMS[language]}")
            else:
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip() and source.strip():
                    found.append(f"{where} is empty")
                elif markers(form) != markers(source):
                    found.append(f"{where} has the place markers {markers(form)}, not {markers(source)}")
    return found


def main():
    lupdate, folder, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    shipped = sorted(name for name in os.listdir(folder) if name.endswith(".ts"))
    if not shipped:
        sys.exit(f"no translation file in {folder}")
    found = []
    with tempfile.TemporaryDirectory() as work:
        for name in shipped:
            language = re.fullmatch(r"trivane_(\w+)\.ts", name).group(1)
            copy = os.path.join(work, name)
            shutil.copy(os.path.join(folder, name), copy)
            # The folder above the sources, where their includes start.
            root = os.path.dirname(os.path.abspath(sources[0]))
            options = ["-locations", "none", "-silent", "-I", root] + (["-pluralonly"] if language == "en" else [])
            subprocess.run([lupdate, *options, *sources, "-ts", copy], check=True)
            found += problems(copy, language)
    for line in found:
        print(line)
    if found:
        sys.exit(f"{len(found)} entries of the translation files are left to do")
    print(f"{len(shipped)} translation files, every entry finished")


if __name__ == "__main__":
    main()
