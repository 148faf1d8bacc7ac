#!/usr/bin/env python3
"""Checks that no two files define a class or struct of the same qualified name.

Two types of one name in one program break the one-definition rule without a word from the
compiler or the linker: the linker keeps one of their inline members (a destructor, say) and
calls it for objects of the other type. Types inside an anonymous namespace are private to their
file and do not count.

The check reads definitions written as the house style writes them: `class Name` or
`struct Name` at the start of a line, followed on that line by `{`, `:` or `final`, with
namespaces opened at the start of a line and closed by `}  // namespace`.

  type_names.py [--base DIR] FOLDER...    prints each name defined twice (exit status 1)
"""

import argparse
import re
import sys
from pathlib import Path

DEFINITION = re.compile(r"^(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?:\{|:(?!:)|$)")
NAMESPACE_OPEN = re.compile(r"^namespace(?:\s+([\w:]+))?\s*\{(.*)$")
NAMESPACE_CLOSE = re.compile(r"^\}\s*//\s*namespace")
SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def definitions(path):
    """(qualified name, line number) of each type `path` defines outside anonymous namespaces."""
    found = []
    namespaces = []
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            opened = NAMESPACE_OPEN.match(line)
            if opened:
                if "}" not in opened.group(2):  # a one-line block of declarations opens nothing
                    namespaces.append(opened.group(1))
                continue
            if NAMESPACE_CLOSE.match(line):
                if namespaces:
                    namespaces.pop()
                continue
            defined = DEFINITION.match(line)
            if not defined:
                continue
            if None in namespaces:
                continue
            found.append(("::".join(namespaces + [defined.group(1)]), number))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--base", default=".", help="the folder the others are below")
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()
    base = Path(args.base)
    places = {}
    for folder in args.folders:
        for path in sorted((base / folder).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                for name, number in definitions(path):
                    places.setdefault(name, []).append(f"{path.relative_to(base)}:{number}")
    twice = {name: where for name, where in places.items() if len(where) > 1}
    for name, where in sorted(twice.items()):
        print(f"{name} is defined in {len(where)} places: {', '.join(where)}")
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main())
