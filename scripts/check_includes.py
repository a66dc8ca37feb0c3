"""Checks that includes follow the layers: downwards only, with no cycle between families of screens."""

import graphlib
import re
import sys
from collections import defaultdict
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

LAYERS = ["base/", "platform/", "native/", "app/data/", "app/rules/", "app/modules/", "app/ui/", "app/scenes/"]
WITHOUT_DEVICES = ("app/data/", "app/rules/")
DEVICES = ("platform/", "native/")
SETTINGS = "config.h"


def rank(path):
    return next((i for i, layer in enumerate(LAYERS) if path.startswith(layer)), len(LAYERS))


def family(path):
    return path.split("/")[2] if path.startswith("app/scenes/") else None


def fault(path, included):
    if included.startswith("SDL"):
        return None if path.startswith("platform/") else "only the platform layer may use SDL"
    if included == SETTINGS or not (SOURCES / included).exists():
        return None
    if rank(included) > rank(path):
        return "it lies in a higher layer"
    if path.startswith(WITHOUT_DEVICES) and included.startswith(DEVICES):
        return "data and rules know no device"
    return None


def main():
    faults = []
    families = defaultdict(set)
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        path = file.relative_to(SOURCES).as_posix()
        for included in re.findall(r'^#include ["<](.+)[">]', file.read_text(encoding="utf-8"), re.MULTILINE):
            if reason := fault(path, included):
                faults.append(f"src/{path} includes {included}: {reason}")
            if family(path) and family(included) not in (None, family(path)):
                families[family(path)].add(family(included))
    try:
        graphlib.TopologicalSorter(families).prepare()
    except graphlib.CycleError as cycle:
        faults.append("families of screens include each other: " + " <- ".join(cycle.args[1]))
    sys.exit("\n".join(faults) or None)


main()
