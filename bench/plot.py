#!/usr/bin/env python3
"""Draws a tris-bench JSON report as an SVG: one panel per input shape,
nanoseconds per array against n on log-log axes, one line per sort, each
sort at its best copy (see table.py). A filtered run gives the panels and
points it has. Needs matplotlib (Debian's python3-matplotlib, which is for
/usr/bin/python3).

    bench/plot.py build/bench/run.json bench/results.svg
"""
import argparse
import io
import math
import sys

# Importing table.py would leave its bytecode in bench/__pycache__, inside
# the source tree.
sys.dont_write_bytecode = True

try:
    import matplotlib
except ImportError as error:
    sys.exit(f"plot.py: {sys.executable} (Python {sys.version.split()[0]}) "
             f"cannot import matplotlib ({error}). Install Debian's "
             f"python3-matplotlib and run plot.py with /usr/bin/python3, or "
             f"install matplotlib for this Python.")

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402 (after choosing the backend)
import matplotlib.ticker  # noqa: E402

from table import (LABELS, OURS, load, shapes_of, sizes_of,  # noqa: E402
                   sorts_of)


def main(report, output):
    best = load(report)
    if not best:
        sys.exit(f"plot.py: {report} has no tris-bench timings")
    sorts = sorts_of(best)
    shapes = shapes_of(best)
    sizes = sizes_of(best)
    columns = min(3, len(shapes))
    rows = math.ceil(len(shapes) / columns)
    # A fixed SVG hash salt keeps the file the same from one drawing to the
    # next, so that a new run shows as a real change.
    plt.rcParams["svg.hashsalt"] = "tris-bench"
    # Text stays text, in the reader's own fonts, rather than each glyph
    # drawn as a path: the file is a fraction of the size, and its words
    # can be searched.
    plt.rcParams["svg.fonttype"] = "none"
    figure, axes = plt.subplots(rows, columns,
                                figsize=(4 * columns, 3.75 * rows),
                                sharex=True, squeeze=False)
    # Each sort keeps its colour in every panel, even where another sort
    # has no line, and the legend lists every sort, wherever it was drawn.
    legend = {}
    for panel, shape in zip(axes.flat, shapes):
        for index, sort in enumerate(sorts):
            measured = [n for n in sizes if (sort, shape, n) in best]
            if not measured:
                continue
            (line,) = panel.plot(measured,
                                 [best[sort, shape, n] for n in measured],
                                 color=f"C{index}", marker="o", markersize=3,
                                 linewidth=2.2 if sort == OURS else 1.2,
                                 label=LABELS.get(sort, sort))
            legend.setdefault(sort, line)
        panel.set_title(shape)
        panel.set_gid(shape)
        panel.set_xscale("log", base=2)
        panel.set_yscale("log")
        panel.set_xticks(sizes, [str(n) for n in sizes])
        panel.grid(True, which="major", linewidth=0.4)
        # The grid marks the decades; the unlabelled ticks between them
        # would be most of the file and say little that the table does not.
        panel.yaxis.set_minor_locator(matplotlib.ticker.NullLocator())
    for panel in axes.flat[len(shapes):]:
        panel.set_visible(False)
    for panel in axes[:, 0]:
        panel.set_ylabel("ns per array")
    # The lowest panel of each column, which is not always on the last row,
    # carries the column's n axis.
    for column in range(columns):
        lowest = axes[(len(shapes) - 1 - column) // columns, column]
        lowest.set_xlabel("n")
        lowest.xaxis.set_tick_params(labelbottom=True)
    axes.flat[0].legend(handles=[legend[s] for s in sorts if s in legend],
                        fontsize="small")
    figure.suptitle(
        "Time to sort one array, each sort at its best code placement")
    figure.tight_layout()
    svg = io.StringIO()
    figure.savefig(svg, format="svg", metadata={"Date": None})
    # Each panel's group, which carries its shape as its id, is preceded by
    # a comment that names the shape, for a reader of the file to find it.
    text = svg.getvalue()
    for shape in shapes:
        group = f'<g id="{shape}">'
        text = text.replace(group, f"<!-- {shape} -->\n  {group}", 1)
    with open(output, "w") as file:
        file.write(text)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(
        description="Draws a tris-bench JSON report as an SVG.")
    parser.add_argument("report", help="the report, from --benchmark_out")
    parser.add_argument("output", help="the SVG file to write")
    arguments = parser.parse_args()
    main(arguments.report, arguments.output)
