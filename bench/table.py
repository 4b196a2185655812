#!/usr/bin/env python3
"""Turns a tris-bench JSON report into the README's Markdown table.

Each sort was run in several copies that differ only in where their code
sits; a sort's time in a cell is the best of its copies, each copy taken at
its median over repetitions. Beside each time, in parentheses, is its ratio
to the faster of the peer insertion sorts in the same cell, which a report
with no peer leaves out. Sorts and shapes come in the order of
bench/lineup.json. A report of a filtered run gives the cells it has; a cell
that a sort lacks is shown as a dash. Sorts added with
TRIS_BENCH_EXTRA_SORTS come after the project's own. A report that
bench/measure made starts with the record of its run.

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
# What bench/measure records of a run, in its report's context, as the
# README and the picture give it.
RECORD = ["date", "CPU", "compiler", "commit", "code"]
# The lines of bench/README.md between which bench/measure writes.
START = "<!-- bench/measure writes from here -->"
END = "<!-- to here -->"


def record_of(path):
    """The record of the run of the report at path, as (key, value) in the
    order of RECORD, or nothing for a report that bench/measure did not
    make."""
    with open(path) as report:
        context = json.load(report)["context"]
    if "code" not in context:
        return []
    values = {
        "date": context["date"][:10],
        "CPU": f"{context['cpu']} at {context['mhz_per_cpu']} MHz, pinned to "
               f"core {context['core']} of {context['num_cpus']}",
        "compiler": context["compiler"],
        "commit": context["commit"],
        "code": context["code"]}
    return [(key, values[key]) for key in RECORD]


def copies(path):
    """Each copy's median time in each cell, by (sort, shape, n)."""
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
    medians = defaultdict(list)
    for (sort, pad, shape, n), times in runs.items():
        medians[sort, shape, n].append(statistics.median(times))
    return medians


def load(path):
    """Each sort's time in each cell: its best copy's."""
    return {key: min(times) for key, times in copies(path).items()}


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


def fastest_peer(best, shape, n):
    """The time of the fastest peer in a cell, or None if it has none."""
    peers = [best[p, shape, n] for p in PEERS if (p, shape, n) in best]
    return min(peers) if peers else None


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


def lines(path):
    best = load(path)
    if not best:
        sys.exit(f"table.py: {path} has no tris-bench timings")
    out = [f"- {key}: {value}" for key, value in record_of(path)]
    if out:
        out.append("")
    sorts = sorts_of(best)
    cells = [(shape, n) for shape in shapes_of(best)
             for n in sizes_of(best, shape)]
    out.append("| shape | n | " + " | ".join(f"`{s}`" for s in sorts) + " |")
    out.append("|---|---:|" + "---:|" * len(sorts))
    worst = None
    small = []
    for shape, n in cells:
        peer = fastest_peer(best, shape, n)
        row = []
        for sort in sorts:
            time = best.get((sort, shape, n))
            if time is None:
                row.append(MISSING)
            else:
                row.append(f"{time:.1f}" if peer is None
                           else f"{time:.1f} ({time / peer:.2f})")
        ours = best.get((OURS, shape, n))
        if peer is not None and ours is not None and n <= 64:
            small.append(ours / peer)
            if worst is None or ours / peer > worst[0]:
                worst = (ours / peer, shape, n)
        out.append(f"| {shape} | {n} | " + " | ".join(row) + " |")
    if worst is not None:
        out += ["", f"Worst cell with n <= 64: {worst[1]}, n = {worst[2]}, "
                f"{worst[0]:.2f}x the fastest peer insertion sort; geometric "
                f"mean of the ratios with n <= 64: "
                f"{math.exp(sum(map(math.log, small)) / len(small)):.2f}."]
    # How far apart the copies of one sort were, which is why each sort is
    # taken at its best copy.
    spreads = {key: max(times) / min(times)
               for key, times in copies(path).items() if len(times) > 1}
    if spreads:
        (sort, shape, n), widest = max(spreads.items(), key=lambda s: s[1])
        apart = sum(spread >= 1.3 for spread in spreads.values())
        out += ["", f"Copies of one sort at different offsets were up to "
                f"{widest:.2f}x apart ({sort}, {shape}, n = {n}), and 1.3x or "
                f"more apart in {apart} of {len(spreads)} cells."]
    verdicts = []
    for shape in shapes_of(best):
        first, sizes = threshold_from(best, shape)
        if sizes:
            verdicts.append(f"- {shape}: " + (
                str(first) if first is not None
                else f"none up to {sizes[-1]}"))
    if verdicts:
        out += ["", f"Smallest n from which {LABELS[THRESHOLD]} is faster "
                f"than {OURS} at that size and every larger one:", *verdicts]
    return out


def main(path, into=None):
    """Prints the table of the report at path, or writes it into the file
    into, between the lines START and END."""
    out = lines(path)
    if into is None:
        print("\n".join(out))
        return
    text = Path(into).read_text()
    head, start, rest = text.partition(START + "\n")
    _, end, tail = rest.partition(END + "\n")
    if not start or not end:
        sys.exit(f"table.py: {into} has no lines {START} and {END}")
    Path(into).write_text(head + start + "\n".join(out) + "\n" + end + tail)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(
        description="Prints a tris-bench JSON report as a Markdown table.")
    parser.add_argument("report", help="the report, from --benchmark_out")
    parser.add_argument("--into", help="the file to write the table into, "
                        f"between its lines {START} and {END}")
    arguments = parser.parse_args()
    main(arguments.report, arguments.into)
