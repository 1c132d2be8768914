#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs lupdate over the windows' sources into copies of the catalogs and
checks each translation: finished and not obsolete, with its source's
placeholders and access key, and every plural form of its language filled.
A text added to a window without its translations fails here."""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The plural forms Qt knows for each language.
PLURAL_FORMS = {"en": 2, "de": 2, "fr": 2, "es": 2, "pl": 3, "ru": 3, "pt_BR": 2, "zh_CN": 1}
# Scripts without Latin letters keep the source's key letter, as "文件(&F)".
KEEPS_SOURCE_KEY = {"zh_CN"}
PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")
ACCESS_KEY = re.compile(r"&(?!&)(.)")


def placeholders(text):
    # %Ln and %n are the same count, grouped or not.
    return sorted(set(p.replace("L", "") for p in PLACEHOLDER.findall(text or "")))


def access_keys(text):
    return ACCESS_KEY.findall((text or "").replace("&&", ""))


def check_message(language, context, message):
    source = message.findtext("source")
    translation = message.find("translation")
    where = f"{language} {context} {source!r}"
    kind = translation.get("type")
    numerus = message.get("numerus") == "yes"
    if language == "en" and not numerus:
        return []
    if kind in ("unfinished", "vanished", "obsolete"):
        return [f"{where}: {kind}"]
    forms = [f.text or "" for f in translation.findall("numerusform")] if numerus else [translation.text or ""]
    faults = []
    if numerus and len(forms) != PLURAL_FORMS[language]:
        faults.append(f"{where}: {len(forms)} plural forms, not {PLURAL_FORMS[language]}")
    for index, form in enumerate(forms):
        if not form.strip():
            faults.append(f"{where}: form {index} is empty")
            continue
        wanted = placeholders(source)
        # English may say "One map" in the form that only 1 takes.
        if language == "en" and numerus and index == 0:
            wanted = [p for p in wanted if p != "%n"]
            if "%n" in placeholders(form):
                wanted.append("%n")
            wanted.sort()
        if placeholders(form) != wanted:
            faults.append(f"{where}: {form!r} has {placeholders(form)}, not {wanted}")
        keys = access_keys(form)
        source_keys = access_keys(source)
        if len(keys) != len(source_keys):
            faults.append(f"{where}: {form!r} has {len(keys)} access keys, not {len(source_keys)}")
        elif keys and language in KEEPS_SOURCE_KEY and keys[0].lower() != source_keys[0].lower():
            faults.append(f"{where}: {form!r} has the access key {keys[0]}, not {source_keys[0]}")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--catalogs", required=True, type=pathlib.Path)
    parser.add_argument("--sources", required=True, help="a file listing the windows' sources")
    parser.add_argument("--include", required=True)
    args = parser.parse_args()

    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for language in PLURAL_FORMS:
            catalog = args.catalogs / f"quellmir_{language}.ts"
            if not catalog.exists():
                faults.append(f"{catalog.name} is missing")
                continue
            copy = pathlib.Path(scratch) / catalog.name
            shutil.copyfile(catalog, copy)
            # English has a catalog for its plural forms only.
            extra = ["-pluralonly"] if language == "en" else []
            subprocess.run([args.lupdate, "-silent", "-locations", "none", *extra, "-I", args.include,
                            "@" + args.sources, "-ts", str(copy)],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            root = ET.parse(copy).getroot()
            if root.get("language") != language:
                faults.append(f"{catalog.name} says it is in {root.get('language')!r}")
            for context in root.iter("context"):
                for message in context.iter("message"):
                    faults += check_message(language, context.findtext("name"), message)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} faults in the catalogs")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
