#!/usr/bin/env python3
"""Draws a tris-bench JSON report as an SVG: one panel per input shape,
nanoseconds per array against n on log-log axes, one line per sort, each
sort at its best copy (see table.py), and below it each sort's ratio to the
fastest peer insertion sort. A filtered run gives the panels and points it
has. A report that bench/measure made gives the record of its run below
the panels, and in comments that bench/measure reads. Needs matplotlib
(Debian's python3-matplotlib, which is for /usr/bin/python3).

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

from table import (LABELS, OURS, fastest_peer, load,  # noqa: E402
                   record_of, shapes_of, sizes_of, sorts_of)


def main(report, output):
    best = load(report)
    if not best:
        sys.exit(f"plot.py: {report} has no tris-bench timings")
    sorts = sorts_of(best)
    shapes = shapes_of(best)
    sizes = sizes_of(best)
    columns = min(3, len(shapes))
    rows = math.ceil(len(shapes) / columns)
    record = record_of(report)
    # A fixed SVG hash salt keeps the file the same from one drawing to the
    # next, so that a new run shows as a real change.
    plt.rcParams["svg.hashsalt"] = "tris-bench"
    # Text stays text, in the reader's own fonts, rather than each glyph
    # drawn as a path: the file is a fraction of the size, and its words
    # can be searched.
    plt.rcParams["svg.fonttype"] = "none"
    # Each shape has its times above and its ratios below.
    figure, axes = plt.subplots(
        2 * rows, columns,
        figsize=(4 * columns, 5.5 * rows + 0.6 * bool(record)),
        sharex=True, squeeze=False,
        gridspec_kw={"height_ratios": [3, 1.5] * rows})
    times, ratios = axes[0::2], axes[1::2]
    # Each sort keeps its colour in every panel, even where another sort
    # has no line, and the legend lists every sort, wherever it was drawn.
    legend = {}
    for panel, below, shape in zip(times.flat, ratios.flat, shapes):
        for index, sort in enumerate(sorts):
            measured = [n for n in sizes if (sort, shape, n) in best]
            if not measured:
                continue
            style = dict(color=f"C{index}", marker="o", markersize=3,
                         linewidth=2.2 if sort == OURS else 1.2,
                         label=LABELS.get(sort, sort))
            (line,) = panel.plot(measured,
                                 [best[sort, shape, n] for n in measured],
                                 **style)
            legend.setdefault(sort, line)
            compared = [n for n in measured
                        if fastest_peer(best, shape, n) is not None]
            below.plot(compared, [best[sort, shape, n]
                                  / fastest_peer(best, shape, n)
                                  for n in compared], **style)
        panel.set_title(shape)
        panel.set_gid(shape)
        below.set_gid(f"{shape}-ratio")
        below.axhline(1, color="black", linewidth=0.6)
        # Ratios read best in powers of two: 0.5 is twice as fast.
        below.set_yscale("log", base=2)
        below.yaxis.set_major_formatter(
            matplotlib.ticker.FuncFormatter(lambda value, _: f"{value:g}"))
        panel.set_yscale("log")
        for axis in (panel, below):
            axis.set_xscale("log", base=2)
            axis.set_xticks(sizes, [str(n) for n in sizes])
            axis.grid(True, which="major", linewidth=0.4)
            # The grid marks the decades; the unlabelled ticks between them
            # would be most of the file and say little that the table does
            # not.
            axis.yaxis.set_minor_locator(matplotlib.ticker.NullLocator())
    for axis in [*times.flat[len(shapes):], *ratios.flat[len(shapes):]]:
        axis.set_visible(False)
    for panel, below in zip(times[:, 0], ratios[:, 0]):
        panel.set_ylabel("ns per array")
        below.set_ylabel("÷ fastest peer")
    # The lowest panel of each column, which is not always on the last row,
    # carries the column's n axis.
    for column in range(columns):
        lowest = ratios[(len(shapes) - 1 - column) // columns, column]
        lowest.set_xlabel("n")
        lowest.xaxis.set_tick_params(labelbottom=True)
    times.flat[0].legend(handles=[legend[s] for s in sorts if s in legend],
                         fontsize="small")
    figure.suptitle(
        "Time to sort one array, each sort at its best code placement;\n"
        "below, its ratio to the fastest peer insertion sort")
    if record:
        values = dict(record)
        figure.text(0.01, 0.005,
                    f"Measured {values['date']} on {values['CPU']},\n"
                    f"built by {values['compiler']} at commit "
                    f"{values['commit']};\n"
                    f"{OURS}'s object code: {values['code']}",
                    fontsize="small", va="bottom")
    figure.tight_layout(rect=(0, 0.045 if record else 0, 1, 1))
    svg = io.StringIO()
    figure.savefig(svg, format="svg", metadata={"Date": None})
    # Each panel's group, which carries its shape as its id, is preceded by
    # a comment that names the shape, for a reader of the file to find it.
    text = svg.getvalue()
    for shape in shapes:
        group = f'<g id="{shape}">'
        text = text.replace(group, f"<!-- {shape} -->\n  {group}", 1)
    # The record, where bench/measure reads it, after the opening tag.
    comments = "".join(f"<!-- {key}: {value} -->\n" for key, value in record)
    head, tag, tail = text.partition("<svg ")
    opening, close, tail = tail.partition(">\n")
    text = head + tag + opening + close + comments + tail
    with open(output, "w") as file:
        file.write(text)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(
        description="Draws a tris-bench JSON report as an SVG.")
    parser.add_argument("report", help="the report, from --benchmark_out")
    parser.add_argument("output", help="the SVG file to write")
    arguments = parser.parse_args()
    main(arguments.report, arguments.output)
