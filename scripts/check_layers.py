#!/usr/bin/env python3
"""Checks that includes point only down the stack of layers, as docs/architecture.md describes it."""
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
FEATURES = ("inventory", "battle", "metagame", "social", "shop_tools")
LAYERS = (("engine",), ("network",), ("core",), ("content",), ("ui",), FEATURES, ("app",))
HEIGHT = {folder: height for height, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'#include ([<"])(.+)[>"]')
LIBRARIES_ALLOWED_IN_HEADERS = re.compile(r"[a-z_]+$|glm/|fmt/")


def is_model(path):
    """A feature keeps its services and models in folders named model/; the rest of it is screens."""
    return path.parts[0] in FEATURES and "model" in path.parts


def fault(file, bracket, included):
    if bracket == "<":
        is_public_header = file.suffix == ".h" and "internal" not in file.parts
        if is_public_header and not LIBRARIES_ALLOWED_IN_HEADERS.match(str(included)):
            return "a third-party header belongs in a source file, or in a header under internal/"
        return None
    if included.parts[0] not in HEIGHT:
        return "includes are written from src/"
    if HEIGHT[included.parts[0]] > HEIGHT[file.parts[0]]:
        return f"{file.parts[0]}/ lies below {included.parts[0]}/"
    if file.parts[:2] == ("engine", "base") and included.parts[1] != "base":
        return "engine/base/ stands on nothing else"
    if is_model(file) and included.parts[0] in FEATURES and not is_model(included):
        return "a service or model never includes a screen"
    if "internal" in included.parts and included.parts[0] != file.parts[0]:
        return "internal/ headers stay inside their layer"
    return None


def main():
    faults = 0
    for path in sorted(p for p in SOURCE.rglob("*") if p.suffix in (".h", ".cpp")):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if (include := INCLUDE.match(line)) and (why := fault(path.relative_to(SOURCE), include[1], Path(include[2]))):
                print(f"src/{path.relative_to(SOURCE)}:{number}: {include[2]}: {why}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
