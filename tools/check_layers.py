#!/usr/bin/env python3
"""Checks the toolkit's arrows: the includes between its units (a header with its source)
form no cycle, and each folder of ui/ includes only itself and the folders below it.
Prints what is wrong and exits 1; prints a summary and exits 0 when all holds."""

import re
import sys
from pathlib import Path

# Bottom first: a folder may include itself and any folder before it in this list.
LAYERS = [
    "ui/base",
    "ui/image",
    "ui/text",
    "ui/paint",
    "ui/looks/cells",
    "ui/looks/pixels",
    "ui/screens",
    "ui/screens/scripted",
    "ui/screens/terminal",
    "ui/screens/window",
    "ui/controls",
    "ui/dialog",
    "ui/dialog/testing",
]
# Side by side, not above one another: these never include each other.
SIBLINGS = [
    {"ui/looks/cells", "ui/looks/pixels"},
    {"ui/screens/scripted", "ui/screens/terminal", "ui/screens/window"},
]
# What no screen may reach, whatever the order above says.
SCREENS = {"ui/screens", "ui/screens/scripted", "ui/screens/terminal", "ui/screens/window"}
DIALOG_LOGIC = {"ui/controls", "ui/dialog"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"(ui/[^"]+)"', re.MULTILINE)


def unit_of(path: str) -> str:
    return re.sub(r"\.(h|cpp)$", "", path)


def folder_of(path: str) -> str:
    return str(Path(path).parent)


def main() -> int:
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    files = sorted(p for p in (root / "ui").rglob("*") if p.suffix in (".h", ".cpp"))
    edges: dict[str, set[str]] = {}
    problems = []
    for file in files:
        name = str(file.relative_to(root))
        for included in INCLUDE.findall(file.read_text(errors="replace")):
            edges.setdefault(unit_of(name), set()).add(unit_of(included))
            source, target = folder_of(name), folder_of(included)
            if source == target or source not in LAYERS or target not in LAYERS:
                continue
            if any({source, target} <= group for group in SIBLINGS):
                problems.append(f"{name} includes its sibling {included}")
            elif LAYERS.index(target) > LAYERS.index(source):
                problems.append(f"{name} includes {included}, from a folder above its own")
            elif source in SCREENS and target in DIALOG_LOGIC:
                problems.append(f"{name}, a screen, includes dialog logic: {included}")
    problems += [f"include cycle: {' -> '.join(cycle)}" for cycle in cycles(edges)]
    for problem in problems:
        print(problem)
    if not problems:
        print(f"{len(files)} files of ui/ in {len(edges)} units: no include cycle, every arrow points down")
    return 1 if problems else 0


def cycles(edges: dict[str, set[str]]) -> list[list[str]]:
    """The strongly connected components of more than one unit (Tarjan's algorithm)."""
    index: dict[str, int] = {}
    low: dict[str, int] = {}
    stack: list[str] = []
    on_stack: set[str] = set()
    found = []

    def visit(unit: str) -> None:
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(edges.get(unit, ())):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return found


if __name__ == "__main__":
    sys.exit(main())
