#!/usr/bin/env python3
"""Holds every #include under src/ to the arrows declared between the folder libraries.

The table comes from the build (<build>/layers.json, written by qb_folder_library): each library
has a folder, whether it takes the sub-folders, the sub-folders that are libraries of their own,
and the qb_ libraries it depends on. A file may include headers of its own library and of the
libraries it declares, nothing else. The check also refuses a declared dependency that no
include uses (the declaration would claim an arrow that is not there) and a cycle among the
declarations. Exit status 1 with one line per fault, naming the file and the arrow.

  tools/check_layers.py --table build/ci/layers.json --src src
"""
import argparse
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+[<"]([^>"]+)[>"]')
# Headers of the outside libraries, by the start of their path, and the package a library must
# declare to include them: the engine core, for one, declares no SDL.
PACKAGE_HEADERS = [
    ("SDL", ("PkgConfig::SDL2", "PkgConfig::SDL2_IMAGE", "PkgConfig::SDL2_TTF")),
    ("sqlite3", ("PkgConfig::SQLITE3",)),
    ("curl/", ("CURL::libcurl",)),
    ("gif_lib", ("GIF::GIF",)),
    ("CLI/", ("CLI11::CLI11",)),
]


def owner_of(relpath, table):
    """The library whose folder holds `relpath` (a path below src/), or None."""
    best, best_len = None, -1
    for target, entry in table.items():
        folder = entry["folder"]
        directory = os.path.dirname(relpath)
        inside = directory == folder or (entry["recurse"] and directory.startswith(folder + "/"))
        if not inside:
            continue
        if any(directory == ex or directory.startswith(ex + "/") for ex in entry["exclude"]):
            continue
        if len(folder) > best_len:
            best, best_len = target, len(folder)
    return best


def sources(src):
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".h", ".hpp", ".cpp", ".c")):
                path = os.path.join(root, name)
                yield os.path.relpath(path, src), path


def package_fault(rel, number, header, target, table):
    for prefix, packages in PACKAGE_HEADERS:
        if header.startswith(prefix) or header.startswith("SDL2/") and prefix == "SDL":
            if not set(packages) & set(table[target].get("packages", [])):
                return (f"layers: src/{rel}:{number} includes <{header}>: {target} does not "
                        f"declare {packages[0]} (src/CMakeLists.txt)")
    return None


def find_cycle(table):
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for dep in table.get(node, {}).get("deps", []):
            if state.get(dep) == "open":
                return trail + [node, dep]
            if dep not in state:
                found = visit(dep, trail + [node])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in table:
        if node not in state:
            found = visit(node, [])
            if found:
                return found
    return None


def check(table, src):
    faults = []
    used = {target: set() for target in table}
    has_files = set()
    for target, entry in table.items():
        for dep in entry["deps"]:
            if dep not in table:
                faults.append(f"layers: {target} depends on {dep}, which is no folder library")
    for rel, path in sources(src):
        target = owner_of(rel, table)
        if target is None:
            faults.append(f"layers: {os.path.join('src', rel)} lies in no folder library")
            continue
        has_files.add(target)
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                system = SYSTEM_INCLUDE.match(line)
                if system:
                    fault = package_fault(rel, number, system.group(1), target, table)
                    if fault:
                        faults.append(fault)
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                if not os.path.exists(os.path.join(src, header)):
                    continue  # a system or generated header
                other = owner_of(header, table)
                if other is None or other == target:
                    continue
                if other in table[target]["deps"]:
                    used[target].add(other)
                    continue
                faults.append(
                    f"layers: src/{rel}:{number} includes \"{header}\": {target} -> {other} "
                    f"is not a declared arrow (src/CMakeLists.txt)")
    for target, entry in table.items():
        if target not in has_files:
            continue  # a folder still to be filled: its arrows are the plan
        for dep in entry["deps"]:
            if dep in table and dep not in used[target]:
                faults.append(f"layers: {target} declares {dep}, but no file of "
                              f"src/{entry['folder']} includes it")
    cycle = find_cycle(table)
    if cycle:
        faults.append("layers: the declared arrows make a cycle: " + " -> ".join(cycle))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", required=True)
    parser.add_argument("--src", required=True)
    args = parser.parse_args()
    try:
        with open(args.table, encoding="utf-8") as f:
            table = json.load(f)
    except (OSError, ValueError) as error:
        print(f"layers: cannot read the table {args.table}: {error}", file=sys.stderr)
        return 1
    faults = check(table, args.src)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
