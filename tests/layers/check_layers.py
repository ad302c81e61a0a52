#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when a source file includes a header of a layer above its own, or
when modules (a header with its source) include each other in a cycle.

The layers, lowest first: the operating system's seams (os) and text <
framework core < controls < file dialog and backends < configuration store <
dialogs < application. The store sits on os and the text library alone: it
has no business with the screen; the command line (app/cli) sits on the
store alone.
"""
import os
import re
import sys

# Each room and the rooms its files may include (besides its own).
ALLOWED = {
    "os": set(),
    "text": set(),
    "tui/core": {"text"},
    "tui/controls": {"text", "tui/core"},
    "tui/filedialog": {"os", "text", "tui/core", "tui/controls"},
    "tui/headless": {"text", "tui/core"},
    "tui/curses": {"os", "text", "tui/core"},
    "tui/demo": {"os", "text", "tui/core", "tui/controls", "tui/filedialog", "tui/headless",
                 "tui/curses"},
    "config": {"os", "text"},
    "dialogs": {"os", "text", "tui/core", "tui/controls", "tui/filedialog", "config"},
    # The command line works on the store alone: no framework, no dialogs,
    # none of the editor.
    "app/cli": {"os", "text", "config"},
    "app": {"os", "text", "tui/core", "tui/controls", "tui/filedialog", "tui/headless",
            "tui/curses", "config", "dialogs", "app/cli"},
}
ROOMS = sorted(ALLOWED, key=len, reverse=True)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def room_of(path):
    for room in ROOMS:
        if path == room or path.startswith(room + "/"):
            return room
    return None


def main(top):
    graph = {}
    problems = []
    for room in ALLOWED:
        for folder, _, names in os.walk(os.path.join(top, room)):
            for name in names:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), top)
                if room_of(path) != room:
                    continue  # a nested room is checked on its own
                with open(os.path.join(top, path), encoding="utf-8") as f:
                    text = f.read()
                deps = graph.setdefault(path, [])
                for target in INCLUDE.findall(text):
                    if not os.path.exists(os.path.join(top, target)):
                        local = os.path.normpath(os.path.join(os.path.dirname(path), target))
                        if os.path.exists(os.path.join(top, local)):
                            problems.append(f"{path}: include \"{target}\" by its full path")
                            target = local
                        else:
                            continue  # a system or generated header
                    deps.append(target)
                    to = room_of(target)
                    if to is not None and to != room and to not in ALLOWED[room]:
                        problems.append(f"{path}: {room} must not include {target} ({to})")

    # Cycles between modules: a header and its source are one module, so two
    # sources that include each other's headers form a cycle too.
    # A view and the group that owns it are one unit: a view is focused and
    # taken out through its owner, and a group is a view.
    UNITS = {"tui/core/group": "tui/core/view"}

    def module(path):
        name = os.path.splitext(path)[0]
        return UNITS.get(name, name)

    modules = {}
    for path, deps in graph.items():
        edges = modules.setdefault(module(path), [])
        for dep in deps:
            if module(dep) != module(path) and module(dep) not in edges:
                edges.append(module(dep))
    files = len(graph)
    graph = modules
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for dep in graph.get(node, []):
            if state.get(dep) == 1:
                cycle = stack[stack.index(dep):] + [dep]
                problems.append("include cycle: " + " -> ".join(cycle))
            elif dep not in state:
                visit(dep)
        stack.pop()
        state[node] = 2

    for node in sorted(graph):
        if node not in state:
            visit(node)

    for p in problems:
        print(p)
    print(f"{files} files in {len(graph)} modules checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")))
