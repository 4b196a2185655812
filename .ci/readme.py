#!/usr/bin/env python3
"""Prints a command block of the docs, for CI to run it as written.

A block is named by the HTML comment on the line before its opening fence,
"<!-- ci: NAME -->", which a reader of the rendered page does not see.

    .ci/readme.py NAME     prints the block NAME
    .ci/readme.py --check  fails if a shell block has no name, so that no
                           command reaches the README without CI running it
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DOCS = ["README.md", "CONTRIBUTING.md", "docs/*.md", "bench/README.md"]
BLOCK = re.compile(r"(?:<!-- ci: (\S+) -->\n)?```(\w*)\n(.*?)^```$",
                   re.DOTALL | re.MULTILINE)


def blocks():
    for pattern in DOCS:
        for doc in sorted(ROOT.glob(pattern)):
            for match in BLOCK.finditer(doc.read_text()):
                yield match.group(1), match.group(2), match.group(3)


def main(argv):
    if argv == ["--check"]:
        unnamed = [text for name, language, text in blocks()
                   if language == "sh" and name is None]
        for text in unnamed:
            print(f"a shell block that CI does not run:\n{text}",
                  file=sys.stderr)
        return 1 if unnamed else 0
    if len(argv) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = [text for name, _, text in blocks() if name == argv[0]]
    if len(found) != 1:
        print(f"the docs have {len(found)} blocks named {argv[0]!r}",
              file=sys.stderr)
        return 1
    sys.stdout.write(found[0])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
