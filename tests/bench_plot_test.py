#!/usr/bin/env python3
"""Tests of bench/plot.py on the report of a filtered run (see
bench_scripts_test.py), run by a Python that has matplotlib. Run by one
that lacks it, it says so and exits with 77, which CTest counts as a
skipped test.
"""
import importlib.util
import re
import sys
import tempfile
import unittest
from pathlib import Path

# The import would leave the module's bytecode in tests/__pycache__, inside
# the source tree.
sys.dont_write_bytecode = True
from bench_scripts_test import (BENCH, RECORD, REPORT, derive,  # noqa: E402
                                recorded, run)

SHAPES = ["random", "sorted", "reversed", "few", "organpipe", "nearly"]
LABELS = ["triInsertion", "guarded insertion", "libstdc++ insertion",
          "std::sort", "std::stable_sort", "binaryInsertion"]


class PlotTest(unittest.TestCase):
    def testFilteredReport(self):
        # Each panel is marked by a comment that names its shape, and the
        # titles and the legend are text elements, not glyphs drawn as
        # paths. The first panel is sorted input, so a sort left out there
        # must still be in the legend.
        cases = [
            # (runs left out, panel titles)
            (None, ["sorted", "reversed"]),
            (r"^binaryInsertion@\d+/sorted/", ["sorted", "reversed"]),
            (r"/sorted/", ["reversed"]),
        ]
        for drop, titles in cases:
            with self.subTest(drop=drop), \
                    tempfile.TemporaryDirectory() as work:
                report = REPORT if drop is None else derive(work, drop)
                output = Path(work) / "out.svg"
                result = run(sys.executable, BENCH / "plot.py", report, output)
                self.assertEqual(result.returncode, 0, result.stderr)
                svg = output.read_text()
                panels = set(re.findall(r"<!-- (.*?) -->", svg))
                texts = set(re.findall(r"<text\b[^>]*>([^<]*)</text>", svg))
                self.assertEqual(panels & set(SHAPES), set(titles))
                self.assertEqual(texts & set(SHAPES), set(titles))
                self.assertLessEqual(set(LABELS), texts)

    def testRecord(self):
        # The picture of a report that bench/measure made shows the record
        # of its run, and carries it where bench/measure reads it, the same
        # as the table's; one of another report has none.
        with tempfile.TemporaryDirectory() as work:
            report = derive(work, r"^$", RECORD)
            output = Path(work) / "out.svg"
            result = run(sys.executable, BENCH / "plot.py", report, output)
            self.assertEqual(result.returncode, 0, result.stderr)
            svg = output.read_text()
            table = run(sys.executable, BENCH / "table.py", report).stdout
            self.assertEqual(recorded(svg), recorded(table))
            self.assertIn(RECORD["code"], re.sub(r"<[^>]*>", "", re.sub(
                r"<!--.*?-->", "", svg)))
            result = run(sys.executable, BENCH / "plot.py", REPORT, output)
            self.assertNotIn("sha256", output.read_text())


if __name__ == "__main__":
    if importlib.util.find_spec("matplotlib") is None:
        print(f"{sys.executable} has no matplotlib (Debian package "
              f"python3-matplotlib, for /usr/bin/python3); not drawing")
        sys.exit(77)
    unittest.main()
