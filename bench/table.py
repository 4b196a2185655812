#!/usr/bin/env python3
"""Turns a tris-bench JSON report into the README's Markdown table.

Each sort was run in several copies that differ only in where their code
sits; a sort's time in a cell is the best of its copies, each copy taken at
its median over repetitions. Ratios compare ours with the faster of the
peer insertion sorts in the same cell, in a last column that a report with
no such pair leaves out. Sorts and shapes come in the order of
bench/lineup.json. A report of a filtered run gives the cells it has; a cell
that a sort lacks is shown as a dash. Sorts added with
TRIS_BENCH_EXTRA_SORTS come after the project's own.

    tris-bench --benchmark_repetitions=5 --benchmark_out=build/bench/run.json \
        --benchmark_out_format=json
    bench/table.py build/bench/run.json
"""
import argparse
import json
import math
import re
import statistics
import sys
from collections import defaultdict
from pathlib import Path

# The sorts and shapes, in the order shown, with the sorts' roles and
# display names: the list that the benchmark is built from.
with open(Path(__file__).with_name("lineup.json")) as lineup:
    LINEUP = json.load(lineup)
SORTS = [sort["function"] for sort in LINEUP["sorts"]]
ROLES = defaultdict(list)
for sort in LINEUP["sorts"]:
    ROLES[sort.get("role")].append(sort["function"])
(OURS,) = ROLES["ours"]
PEERS = ROLES["peer"]
(THRESHOLD,) = ROLES["threshold"]
LABELS = {sort["function"]: sort.get("label", sort["function"])
          for sort in LINEUP["sorts"]}
SHAPES = [shape["name"] for shape in LINEUP["shapes"]]
NAME = re.compile(r"^(\w+)@(\d+)/(\w+)/(\d+)(?:/manual_time)?$")
MISSING = "—"


def load(path):
    runs = defaultdict(list)
    with open(path) as report:
        for bench in json.load(report)["benchmarks"]:
            if bench.get("run_type") != "iteration":
                continue
            match = NAME.match(bench["run_name"])
            if match is None:
                continue
            sort, pad, shape, n = match.groups()
            runs[sort, int(pad), shape, int(n)].append(bench["ns_per_array"])
    best = {}
    for (sort, pad, shape, n), times in runs.items():
        median = statistics.median(times)
        key = sort, shape, n
        best[key] = min(best.get(key, median), median)
    return best


def sorts_of(best):
    """The report's sorts: those of the lineup in its order, then the others
    in the order of their names."""
    present = {sort for sort, _, _ in best}
    known = [s for s in SORTS if s in present]
    return known + sorted(present - set(known))


def shapes_of(best):
    """The report's shapes, in the benchmark's order."""
    present = {shape for _, shape, _ in best}
    return [s for s in SHAPES if s in present] + sorted(present - set(SHAPES))


def sizes_of(best, shape=None):
    """The sizes of the report, or of one shape of it, in increasing order."""
    return sorted({n for _, s, n in best if shape in (None, s)})


def ratio(best, shape, n):
    """Ours divided by the faster peer in a cell, or None if either is
    missing there."""
    peers = [best[p, shape, n] for p in PEERS if (p, shape, n) in best]
    if (OURS, shape, n) not in best or not peers:
        return None
    return best[OURS, shape, n] / min(peers)


def threshold_from(best, shape):
    """The smallest n from which the threshold sort is faster than ours at
    that size and every larger one that both were timed at, or None, and
    those sizes."""
    sizes = [n for n in sizes_of(best, shape)
             if (THRESHOLD, shape, n) in best and (OURS, shape, n) in best]
    wins = [n for n in sizes
            if all(best[THRESHOLD, shape, m] < best[OURS, shape, m]
                   for m in sizes if m >= n)]
    return (wins[0] if wins else None), sizes


def main(path):
    best = load(path)
    if not best:
        sys.exit(f"table.py: {path} has no tris-bench timings")
    sorts = sorts_of(best)
    cells = [(shape, n) for shape in shapes_of(best)
             for n in sizes_of(best, shape)]
    ratios = {cell: ratio(best, *cell) for cell in cells}
    # A report without ours or without any peer, such as one filtered to
    # ours and an added sort, has no ratio to show, and so no such column.
    with_ratio = any(r is not None for r in ratios.values())
    print("| shape | n | " + " | ".join(f"`{s}`" for s in sorts)
          + (" | ours / fastest peer |" if with_ratio else " |"))
    print("|---|---:|" + "---:|" * (len(sorts) + with_ratio))
    worst = None
    small = []
    for shape, n in cells:
        times = [best.get((s, shape, n)) for s in sorts]
        cell_ratio = ratios[shape, n]
        if cell_ratio is not None and n <= 64:
            small.append(cell_ratio)
            if worst is None or cell_ratio > worst[0]:
                worst = (cell_ratio, shape, n)
        row = [MISSING if t is None else f"{t:.1f}" for t in times]
        if with_ratio:
            row.append(MISSING if cell_ratio is None else f"{cell_ratio:.2f}")
        print(f"| {shape} | {n} | " + " | ".join(row) + " |")
    if worst is not None:
        print()
        print(f"Worst cell with n <= 64: {worst[1]}, n = {worst[2]}, "
              f"{worst[0]:.2f}x the fastest peer insertion sort; geometric "
              f"mean of the ratios with n <= 64: "
              f"{math.exp(sum(map(math.log, small)) / len(small)):.2f}.")
    verdicts = []
    for shape in shapes_of(best):
        first, sizes = threshold_from(best, shape)
        if sizes:
            verdicts.append(f"- {shape}: " + (
                str(first) if first is not None
                else f"none up to {sizes[-1]}"))
    if verdicts:
        print()
        print(f"Smallest n from which {LABELS[THRESHOLD]} is faster than "
              f"{OURS} at that size and every larger one:")
        print("\n".join(verdicts))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(
        description="Prints a tris-bench JSON report as a Markdown table.")
    parser.add_argument("report", help="the report, from --benchmark_out")
    main(parser.parse_args().report)
