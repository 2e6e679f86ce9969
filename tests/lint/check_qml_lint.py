#!/usr/bin/env python3
"""Fails on a qmllint warning in the window's QML that the list of known warnings does not hold.

Runs Qt's own lint target of the QML module (all_qmllint_json), so qmllint sees the module's
generated qmldir, type descriptions and resources as the build made them. A known warning is one
that Qt 6.4's qmllint gives on sound QML and that cannot be switched off in the file it is in;
the list names it by file, message and the line's code, so that it survives lines moving.

Usage: check_qml_lint.py CMAKE BUILD_DIR SOURCE_DIR KNOWN_WARNINGS
"""

import collections
import json
import os
import subprocess
import sys

SEPARATOR = " | "
# qmllint's levels that do not fail its own run either.
HARMLESS = {"info", "debug"}


def read_known(path):
    known = collections.Counter()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split(SEPARATOR, 2)
            if len(parts) != 3:
                sys.exit(f"{path}: not 'file{SEPARATOR}message{SEPARATOR}code': {line}")
            known[tuple(parts)] += 1
    return known


def lint(cmake, build_dir):
    report = os.path.join(build_dir, "vexo_ui_qmllint.json")
    if os.path.exists(report):
        os.remove(report)
    # The target fails when qmllint warns; the report tells what it found.
    run = subprocess.run([cmake, "--build", build_dir, "--target", "all_qmllint_json"],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if not os.path.exists(report):
        sys.exit("qmllint wrote no report:\n" + run.stdout)
    with open(report, encoding="utf-8") as file:
        return json.load(file)["files"]


def found_warnings(files, source_dir):
    found = []
    for entry in files:
        path = os.path.relpath(entry["filename"], source_dir)
        with open(entry["filename"], encoding="utf-8") as file:
            code = file.read().split("\n")
        for warning in entry["warnings"]:
            if warning["type"] in HARMLESS:
                continue
            line = warning.get("line", 0)
            text = code[line - 1].strip() if 0 < line <= len(code) else ""
            found.append(((path, warning["message"], text), line, warning.get("column", 0)))
    return found


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    cmake, build_dir, source_dir, known_path = sys.argv[1:]
    files = lint(cmake, build_dir)
    if not files:
        sys.exit("qmllint checked no file")
    known = read_known(known_path)
    unmatched = known.copy()
    new = []
    for key, line, column in found_warnings(files, source_dir):
        if unmatched[key] > 0:
            unmatched[key] -= 1
        else:
            new.append((key, line, column))

    print(f"qmllint checked {len(files)} QML files")
    for (path, message, text), count in sorted(unmatched.items()):
        if count > 0:
            print(f"note: no longer reported, to be removed from {os.path.basename(known_path)}: "
                  f"{path}{SEPARATOR}{message}{SEPARATOR}{text}")
    if not new:
        return 0
    for (path, message, text), line, column in new:
        print(f"{path}:{line}:{column}: {message}\n    {text}")
    print(f"{len(new)} new qmllint warning(s). Fix the QML; where Qt 6.4's qmllint is wrong, end the "
          "line with '// qmllint disable <category>' and say why in a comment above it.")
    return 1


if __name__ == "__main__":
    sys.exit(main())
