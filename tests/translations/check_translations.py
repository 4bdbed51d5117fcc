#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
"""Fails when a source text has no finished translation in a shipped .ts file.

    check_translations.py LUPDATE INCLUDE_DIR TS_FILE [lupdate options...] -- SOURCES...

Runs lupdate over the sources into a copy of TS_FILE, as the update target
would, so a text added to the code since the file was refreshed shows up too,
then lists every text of the copy whose translation is empty or unfinished,
by context.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main(argv):
    lupdate, include, shipped = argv[1:4]
    split = argv.index("--")
    options, sources = argv[4:split], argv[split + 1:]
    name = os.path.basename(shipped)
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, name)
        shutil.copyfile(shipped, copy)
        run = subprocess.run([lupdate, "-silent", "-I", include, *options, *sources, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            print(f"FAIL: lupdate could not read the sources for {name}")
            return 1
        root = ET.parse(copy).getroot()
    lacking = []
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "")
            if kind in ("vanished", "obsolete"):
                continue
            # A text with %n has one translation per plural form.
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            given = all((form or "").strip() for form in forms)
            if kind == "unfinished" or not given:
                why = "unfinished" if given else "no translation"
                lacking.append(f'  {context_name}: "{message.findtext("source")}" ({why})')
    if lacking:
        print(f"FAIL: {name} lacks {len(lacking)} translation(s); "
              f"build the update_translations target, then translate:")
        print("\n".join(lacking))
        return 1
    print(f"{name}: every source text is translated")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
