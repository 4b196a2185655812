#!/usr/bin/env python3
"""Prints a command block of the project's documents, for CI to run it as
written.

The documents are README.md, CONTRIBUTING.md, docs/*.md and bench/README.md.
A block is named by the HTML comment on the line before its opening fence,
"<!-- ci: NAME -->", which a reader of the rendered page does not see, and
a name stands for one block in all the documents.

    .ci/readme.py NAME     prints the block NAME
    .ci/readme.py --check [STAGE...]
                           fails if a shell block has no name, or a name
                           names two blocks, so that no command reaches the
                           documents without CI running it; or if a
                           relative link leads to no file. Given the names
                           of CI's stages in the order they run, it also
                           fails unless CONTRIBUTING.md's table of stages
                           lists them in that order, and unless every
                           ".ci/run NAME..." that the documents quote names
                           only stages
    .ci/readme.py --names  prints the name of every shell block, one a line
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LINK = re.compile(r"\]\(([^)#\s]+)(?:#[^)]*)?\)")
CODE = re.compile(r"`([^`\n]+)`")
CI_RUN = re.compile(r"(?:^|\s)\.ci/run((?:\s+[^\s`]+)*)")
STAGE_TABLE = re.compile(r"^\| stage \| what it runs \|\n((?:\|.*\n)*)",
                         re.MULTILINE)
BLOCK = re.compile(r"(?:<!-- ci: (\S+) -->\n)?```(\w*)\n(.*?)^```$",
                   re.DOTALL | re.MULTILINE)


def documents():
    yield ROOT / "README.md"
    yield ROOT / "CONTRIBUTING.md"
    yield from sorted((ROOT / "docs").glob("*.md"))
    yield ROOT / "bench" / "README.md"


def blocks():
    """Yields (document, name, language, text) for every fenced block."""
    for document in documents():
        if document.exists():
            for match in BLOCK.finditer(document.read_text()):
                yield (document.relative_to(ROOT),) + match.groups()


def stage_problems(stages):
    """What the documents say of CI's stages, named in the order they run,
    that is not so."""
    problems = []
    tables = STAGE_TABLE.findall((ROOT / "CONTRIBUTING.md").read_text())
    listed = [row.split("|")[1].strip() for table in tables
              for row in table.splitlines() if not row.startswith("|---")]
    if listed != stages:
        problems.append("CONTRIBUTING.md's table of stages lists "
                        f"{' '.join(listed) or 'none'}; .ci/run runs "
                        f"{' '.join(stages)}")
    for document in documents():
        if document.exists():
            text = document.read_text()
            commands = CODE.findall(text) + [
                block for _, _, block in BLOCK.findall(text)]
            for command in commands:
                for arguments in CI_RUN.findall(command):
                    unknown = [name for name in arguments.split()
                               if name not in stages]
                    if unknown:
                        problems.append(
                            f"{document.relative_to(ROOT)}: `{command}` "
                            f"names no stage {' '.join(unknown)}")
    return problems


def check(stages):
    problems = [f"{document}: a shell block that CI does not run:\n{text}"
                for document, name, language, text in blocks()
                if language == "sh" and name is None]
    places = collections.defaultdict(list)
    for document, name, _, _ in blocks():
        if name is not None:
            places[name].append(str(document))
    problems += [f"the name {name!r} stands for a block in each of "
                 f"{', '.join(where)}"
                 for name, where in places.items() if len(where) > 1]
    for document in documents():
        if document.exists():
            for target in LINK.findall(document.read_text()):
                if (":" not in target
                        and not (document.parent / target).exists()):
                    problems.append(f"{document.relative_to(ROOT)}: the link "
                                    f"{target} leads to no file")
    if stages:
        problems += stage_problems(stages)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


def main(argv):
    if argv[:1] == ["--check"]:
        return check(argv[1:])
    if argv == ["--names"]:
        for _, name, language, _ in blocks():
            if language == "sh" and name is not None:
                print(name)
        return 0
    if len(argv) != 1 or argv[0].startswith("-"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = [text for _, name, _, text in blocks() if name == argv[0]]
    if len(found) != 1:
        print(f"the documents have {len(found)} blocks named {argv[0]!r}",
              file=sys.stderr)
        return 1
    sys.stdout.write(found[0])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
