#!/usr/bin/env python3
"""Prints a named command block of the documentation, for CI to run it as
written.

A block is named by the HTML comment on the line before its opening fence,
"<!-- ci: NAME -->", which a reader of the rendered page does not see. The
documents searched are README.md, CONTRIBUTING.md, docs/*.md and
bench/README.md; a name is unique across all of them.

    .ci/readme.py NAME     prints the block NAME
    .ci/readme.py --check  fails if a name is given twice, or if a shell
                           block of a document other than bench/README.md
                           has no name, so that no command reaches those
                           without CI running it; the benchmark's commands
                           take long, and CI runs them in its own way
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BLOCK = re.compile(r"(?:<!-- ci: (\S+) -->\n)?```(\w*)\n(.*?)^```$",
                   re.DOTALL | re.MULTILINE)


CHECKED = [ROOT / "README.md", ROOT / "CONTRIBUTING.md",
           *sorted((ROOT / "docs").glob("*.md"))]
UNCHECKED = [ROOT / "bench" / "README.md"]


def documents():
    return [path for path in CHECKED + UNCHECKED if path.is_file()]


def blocks():
    for path in documents():
        for match in BLOCK.finditer(path.read_text()):
            yield (path.relative_to(ROOT), match.group(1), match.group(2),
                   match.group(3))


def check():
    failed = False
    seen = {}
    for path, name, language, text in blocks():
        if language == "sh" and name is None and ROOT / path in CHECKED:
            print(f"{path}: a shell block that CI does not run:\n{text}",
                  file=sys.stderr)
            failed = True
        elif name is not None and name in seen:
            print(f"{path}: the block name {name!r} is taken by "
                  f"{seen[name]}", file=sys.stderr)
            failed = True
        elif name is not None:
            seen[name] = path
    return 1 if failed else 0


def main(argv):
    if argv == ["--check"]:
        return check()
    if len(argv) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = [(path, text) for path, name, _, text in blocks()
             if name == argv[0]]
    if len(found) != 1:
        where = ", ".join(str(path) for path, _ in found)
        print(f"{len(found)} blocks are named {argv[0]!r} {where}".rstrip(),
              file=sys.stderr)
        return 1
    sys.stdout.write(found[0][1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
