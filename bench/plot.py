#!/usr/bin/env python3
"""Draws a tris-bench JSON report as an SVG: one panel per input shape,
nanoseconds per array against n on log-log axes, one line per sort, each
sort at its best copy (see table.py). Needs matplotlib (Debian's
python3-matplotlib, which is for /usr/bin/python3).

    bench/plot.py run.json bench/results.svg
"""
import sys

try:
    import matplotlib
except ImportError as error:
    sys.exit(f"plot.py: {sys.executable} (Python {sys.version.split()[0]}) "
             f"cannot import matplotlib ({error}). Install Debian's "
             f"python3-matplotlib and run plot.py with /usr/bin/python3, or "
             f"install matplotlib for this Python.")

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402 (after choosing the backend)

from table import OTHERS, OURS, PEERS, SHAPES, load  # noqa: E402

# Display names of the sorts whose function names say less.
LABELS = {
    "guardedInsertion": "guarded insertion",
    "libstdcxxInsertion": "libstdc++ insertion",
    "stdSort": "std::sort",
    "stdStableSort": "std::stable_sort",
}


def main(report, output):
    best = load(report)
    sorts = [s for s in [OURS] + PEERS + OTHERS if any(k[0] == s for k in best)]
    sizes = sorted({k[2] for k in best})
    # A fixed SVG hash salt keeps the file the same from one drawing to the
    # next, so that a new run shows as a real change.
    plt.rcParams["svg.hashsalt"] = "tris-bench"
    figure, axes = plt.subplots(2, 3, figsize=(12, 7.5), sharex=True)
    for panel, shape in zip(axes.flat, SHAPES):
        for sort in sorts:
            times = [best[(sort, shape, n)] for n in sizes]
            panel.plot(sizes, times, marker="o", markersize=3,
                       linewidth=2.2 if sort == OURS else 1.2,
                       label=LABELS.get(sort, sort))
        panel.set_title(shape)
        panel.set_xscale("log", base=2)
        panel.set_yscale("log")
        panel.set_xticks(sizes, [str(n) for n in sizes])
        panel.grid(True, which="major", linewidth=0.4)
    for panel in axes[:, 0]:
        panel.set_ylabel("ns per array")
    for panel in axes[-1, :]:
        panel.set_xlabel("n")
    axes.flat[0].legend(fontsize="small")
    figure.suptitle("Time to sort one array, each sort at its best code placement")
    figure.tight_layout()
    figure.savefig(output, metadata={"Date": None})


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
