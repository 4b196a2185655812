#!/usr/bin/env python3
"""Turns a tris-bench JSON report into the README's Markdown table.

Each sort was run in several copies that differ only in where their code
sits; a sort's time in a cell is the best of its copies, each copy taken at
its median over repetitions. Ratios compare triInsertion with the faster of
the two peer insertion sorts in the same cell.

    tris-bench --benchmark_repetitions=5 --benchmark_out=run.json \
        --benchmark_out_format=json
    bench/table.py run.json
"""
import json
import math
import re
import statistics
import sys
from collections import defaultdict

OURS = "triInsertion"
PEERS = ["guardedInsertion", "libstdcxxInsertion"]
OTHERS = ["stdSort", "stdStableSort"]
SHAPES = ["random", "sorted", "reversed", "few", "organpipe", "nearly"]
NAME = re.compile(r"^(\w+)@(\d+)/(\w+)/(\d+)(?:/manual_time)?$")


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


def main(path):
    best = load(path)
    sorts = [OURS] + [s for s in PEERS + OTHERS if any(k[0] == s for k in best)]
    sizes = sorted({k[2] for k in best})
    print("| shape | n | " + " | ".join(f"`{s}`" for s in sorts)
          + " | ours / fastest peer |")
    print("|---|---:|" + "---:|" * len(sorts) + "---:|")
    worst = None
    small = []
    for shape in SHAPES:
        for n in sizes:
            times = [best.get((s, shape, n)) for s in sorts]
            peers = [best[(s, shape, n)] for s in PEERS if (s, shape, n) in best]
            ratio = best[(OURS, shape, n)] / min(peers)
            if n <= 64:
                small.append(ratio)
                if worst is None or ratio > worst[0]:
                    worst = (ratio, shape, n)
            cells = " | ".join(f"{t:.1f}" for t in times)
            print(f"| {shape} | {n} | {cells} | {ratio:.2f} |")
    print()
    print(f"Worst cell with n <= 64: {worst[1]}, n = {worst[2]}, "
          f"{worst[0]:.2f}x the fastest peer insertion sort; geometric mean "
          f"of the ratios with n <= 64: "
          f"{math.exp(sum(map(math.log, small)) / len(small)):.2f}.")
    print()
    print("Smallest n from which std::sort is faster than triInsertion "
          "at that size and every larger one:")
    for shape in SHAPES:
        wins = [n for n in sizes
                if all(best[("stdSort", shape, m)] < best[(OURS, shape, m)]
                       for m in sizes if m >= n)]
        print(f"- {shape}: {wins[0] if wins else 'none up to ' + str(sizes[-1])}")


if __name__ == "__main__":
    main(sys.argv[1])
