#!/usr/bin/python3
"""The translations are complete and in step with the sources:

    test_translations_complete.py --lupdate LUPDATE --sources LIST --ts TS...

lupdate runs over the program's sources into copies of the .ts files: it
must find no text that is new to them and leave them byte for byte as they
are (nothing missing, nothing vanished). Every message then has a finished
translation that keeps the source's placeholders, its number of access keys
and its line breaks, and the program's user-visible sources hold no text
that bypasses the translation (a message box, caption or window title given
a bare literal).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # nothing written into the source tree
from checks import check, verdict  # noqa: E402

# Calls that put a text in front of the user; their argument must come from
# the translation, not a literal.
SHOWN_BY = re.compile(r'\b(setWindowTitle|setText|setTitle|setToolTip|setAccessibleName|'
                      r'setAccessibleDescription|addMenu|addAction|setApplicationDescription)'
                      r'\(\s*(QStringLiteral\(\s*)?"([^"]*[A-Za-z]{2}[^"]*)"')


def access_keys(text):
    return len(re.findall(r"&[^&]", text.replace("&&", "")))


def check_ts(path):
    root = ET.parse(path).getroot()
    messages = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            messages += 1
            source = message.findtext("source")
            translation = message.find("translation")
            where = "%s: %s %r" % (os.path.basename(path), name, source)
            if not check(translation is not None and translation.get("type") is None
                         and (translation.text or "").strip(), where + " is not translated"):
                continue
            text = translation.text
            check(sorted(re.findall(r"%\d", source)) == sorted(re.findall(r"%\d", text)),
                  where + ": placeholders differ in %r" % text)
            check(access_keys(source) == access_keys(text), where + ": access keys differ in %r" % text)
            check(source.count("\n") == text.count("\n"), where + ": line breaks differ in %r" % text)
    check(messages > 0, os.path.basename(path) + " holds no message")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True, help="a file naming one source a line")
    parser.add_argument("--ts", nargs="+", required=True)
    args = parser.parse_args()
    with open(args.sources) as listing:
        sources = [line.strip() for line in listing if line.strip()]

    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in args.ts:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        listed = os.path.join(scratch, "sources.lst")
        with open(listed, "w") as out:
            out.write("\n".join(sources) + "\n")
        result = subprocess.run([args.lupdate, "-locations", "none", "-no-obsolete", "@" + listed,
                                 "-ts"] + copies, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print(result.stdout)
        check(result.returncode == 0, "lupdate failed")
        for found in re.findall(r"Found \d+ source text\(s\) \((\d+) new", result.stdout):
            check(found == "0", "lupdate found %s text(s) that a .ts file lacks" % found)
        check(len(re.findall(r"Found \d+ source text", result.stdout)) == len(copies),
              "lupdate did not report on every .ts file")
        for ts, copy in zip(args.ts, copies):
            with open(ts, "rb") as a, open(copy, "rb") as b:
                check(a.read() == b.read(), os.path.basename(ts) + " is not what lupdate makes of the sources "
                      "(run the update_translations target)")
            check_ts(copy)

    for source in sources:
        with open(source, encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                match = SHOWN_BY.search(line)
                check(not match, "%s:%d shows %r untranslated" % (source, number, match and match.group(3)))
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
