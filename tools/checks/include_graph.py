#!/usr/bin/env python3
"""The include graph of the project's headers.

Checks that the headers below the given folders include each other without a cycle, and prints
every cycle it finds (exit status 1). Includes are quoted paths rooted at the base folder
("game/world/GoFabric.h"); angle-bracket includes and paths that name no file of the base folder
are outside the graph.

  include_graph.py [--base DIR] FOLDER...            fail on a cycle
  include_graph.py [--base DIR] --count HEADER...    how much each header pulls in, and by whom
"""

import argparse
import re
import sys
from collections import deque
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
HEADER_SUFFIXES = {".h", ".hpp"}
SOURCE_SUFFIXES = HEADER_SUFFIXES | {".cpp", ".cc"}


def read_includes(base, file):
    """The project files that `file` includes, as paths relative to `base`."""
    includes = []
    with open(base / file, encoding="utf-8", errors="replace") as text:
        for line in text:
            match = INCLUDE.match(line)
            if match and (base / match.group(1)).is_file():
                includes.append(match.group(1))
    return includes


def scan(base, folders, suffixes):
    """Every file with one of `suffixes` below the folders, mapped to what it includes."""
    graph = {}
    for folder in folders:
        for path in sorted((base / folder).rglob("*")):
            if path.suffix in suffixes and path.is_file():
                name = path.relative_to(base).as_posix()
                graph[name] = read_includes(base, name)
    return graph


def strong_components(graph):
    """Tarjan's strongly connected components, without recursion."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(graph.get(start, ())))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, edges = work[-1]
            advanced = False
            for target in edges:
                if target not in index:
                    index[target] = low[target] = counter
                    counter += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(graph.get(target, ()))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(component)
    return components


def shortest_cycle(graph, members):
    """A shortest cycle through the first member, using only the members' edges."""
    inside = set(members)
    start = min(members)
    previous = {start: None}
    queue = deque([start])
    while queue:
        node = queue.popleft()
        for target in graph.get(node, ()):
            if target == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if target in inside and target not in previous:
                previous[target] = node
                queue.append(target)
    return [start, start]


def cycles(graph):
    found = []
    for component in strong_components(graph):
        if len(component) > 1 or component[0] in graph.get(component[0], ()):
            found.append(shortest_cycle(graph, component))
    return sorted(found)


def reachable(graph, start):
    seen, queue = set(), deque(graph.get(start, ()))
    while queue:
        node = queue.popleft()
        if node in seen:
            continue
        seen.add(node)
        queue.extend(graph.get(node, ()))
    seen.discard(start)
    return seen


def report_counts(graph, headers):
    reverse = {}
    for node, targets in graph.items():
        for target in targets:
            reverse.setdefault(target, []).append(node)
    for header in headers:
        if header not in graph:
            print(f"{header}: not found", file=sys.stderr)
            return 2
        pulled = sum(1 for name in reachable(graph, header) if Path(name).suffix in HEADER_SUFFIXES)
        direct = len(reverse.get(header, ()))
        every = len(reachable(reverse, header))
        print(f"{header}: pulls in {pulled} project headers; included directly by {direct} files, in all by {every}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--base", type=Path, default=Path("."), help="the folder includes are rooted at")
    parser.add_argument("--count", action="store_true", help="report what the given headers pull in")
    parser.add_argument("paths", nargs="+", help="folders to check, or headers to count with --count")
    arguments = parser.parse_args()
    base = arguments.base.resolve()

    if arguments.count:
        folders = [p.name for p in base.iterdir() if p.is_dir() and not p.name.startswith(".")]
        return report_counts(scan(base, folders, SOURCE_SUFFIXES), arguments.paths)

    missing = [folder for folder in arguments.paths if not (base / folder).is_dir()]
    if missing:
        print("no such folder: " + ", ".join(missing), file=sys.stderr)
        return 2
    graph = scan(base, arguments.paths, HEADER_SUFFIXES)
    found = cycles(graph)
    for cycle in found:
        print("include cycle: " + " -> ".join(cycle))
    if found:
        return 1
    print(f"no include cycle among {len(graph)} headers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
