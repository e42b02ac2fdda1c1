#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Converts the program's translation catalogues (fauvelin_LANG.ts) and the page's own
(web_LANG.ts) into languages.js for the browser edition: for every language a table from
"context\\u0004source" to the finished translation. The output depends on the catalogues
alone (keys sorted), so that two builds give the same bytes.

Usage: catalogue.py TRANSLATIONS_FOLDER OUTPUT_FILE
"""
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree


def messages(path):
    table = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                text = forms[0] if forms else ""
            else:
                text = translation.text or ""
            if text:
                table[name + "\u0004" + (message.findtext("source") or "")] = text
    return table


def main():
    folder = pathlib.Path(sys.argv[1])
    languages = {}
    for path in sorted(folder.glob("*.ts")):
        match = re.fullmatch(r"(?:fauvelin|web)_([A-Za-z_]+)\.ts", path.name)
        if match:
            languages.setdefault(match.group(1), {}).update(messages(path))
    text = ("// Made from the translation catalogues by catalogue.py: do not edit.\n"
            "var FAUVELIN_LANGUAGES = " + json.dumps(languages, ensure_ascii=False, sort_keys=True,
                                                    indent=0) + ";\n")
    pathlib.Path(sys.argv[2]).write_text(text, encoding="utf-8")


main()
