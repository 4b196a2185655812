#!/usr/bin/env python3
"""Checks the proof's machine models against the architectures that the
library is built for: each architecture must have a model that stands for
it, and each model must stand for one. A model stands for an architecture
when the target's compiler agrees with every parameter of the model that
the C code can see (the sizes and alignments of the basic types, the types
of sizeof and of a pointer difference, the signedness of char and the byte
order), checked by static assertions that clang compiles for the target;
the type of wchar_t is left out, since the proven sources use no wide
character, and one model stands for architectures that differ in it. The
macros that Frama-C's preprocessing predefines under the model for those
sizes, for the signedness of char and for the byte order must also be the
target's, so that Frama-C reads the sources as the target's compilers do.

Used as
    machine_models.py --work DIR --prove PROVE --frama-c FRAMAC --tree DIR
        --clang CLANG --machdep MODEL... --target ARCH=TRIPLET...
"""
import argparse
import re
import runpy
import subprocess
import sys
import types
from pathlib import Path

# The macros that the compilers predefine for the ABI, and that the
# preprocessing of each model must predefine as its targets' do.
MACROS = ["__CHAR_BIT__", "__CHAR_UNSIGNED__", "__BYTE_ORDER__",
          "__LP64__", "_LP64", "__ILP32__"] + [
    f"__SIZEOF_{name}__" for name in (
        "SHORT", "INT", "LONG", "LONG_LONG", "POINTER", "FLOAT", "DOUBLE",
        "LONG_DOUBLE", "SIZE_T", "PTRDIFF_T", "WCHAR_T", "WINT_T")]
# The C types of the lines of Frama-C's -print-machdep.
TYPES = {"short": "short", "int": "int", "long": "long",
         "long long": "long long", "float": "float", "double": "double",
         "long double": "long double", "pointer": "void *"}
SIZE = re.compile(r"^\s*sizeof\s+(.+?) =\s*(\d+) \(\d+ bits, aligned on "
                  r"(\d+) bits\)", re.MULTILINE)
# A static assertion that failed, by its message.
FAILED = re.compile(r'static_assert(?:ion)? failed\b.*"([^"]*)"$',
                    re.MULTILINE)
# The types that -print-machdep gives, but for wchar_t's, left out (above).
TYPEOF = re.compile(r"^\s*typeof\s+(sizeof\(T\)|ptrdiff_t) = (.+)$",
                    re.MULTILINE)


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True,
                            check=False, **kwargs)
    return result.returncode, result.stdout + result.stderr


def assertions(description):
    """The static assertions that hold where the model of Frama-C's
    description is right, each naming the parameter it checks."""
    lines = []
    for name, size, bits in SIZE.findall(description):
        if name in TYPES:
            c_type = TYPES[name]
            lines.append(f"_Static_assert(sizeof({c_type}) == {size} && "
                         f"_Alignof({c_type}) == {int(bits) // 8}, "
                         f'"{name}: {size} bytes, {int(bits) // 8}-aligned");')
    for name, c_type in TYPEOF.findall(description):
        operand = "sizeof 0" if name == "sizeof(T)" else "(char*)0 - (char*)0"
        lines.append(f"_Static_assert(_Generic({operand}, {c_type.strip()}: "
                     f'1, default: 0), "{name} is {c_type.strip()}");')
    unsigned = "char is unsigned" in description
    lines.append(f"_Static_assert(((char)-1 > 0) == {int(unsigned)}, "
                 f'"char is {"un" if unsigned else ""}signed");')
    order = "BIG" if "machine is big endian" in description else "LITTLE"
    lines.append(f"_Static_assert(__BYTE_ORDER__ == __ORDER_{order}_ENDIAN__,"
                 f' "{order.lower()}-endian");')
    return "\n".join(lines) + "\n"


def macros(command, work):
    """The macros of MACROS that command, a preprocessor's, predefines,
    each with its value."""
    status, out = run([*command, "-dM", "-E", str(work / "empty.c")],
                      cwd=work)
    if status != 0:
        sys.exit(f"{' '.join(command)} failed:\n{out[-1500:]}")
    found = dict(re.findall(r"^#define (\w+) ?(.*)$", out, re.MULTILINE))
    return {name: found.get(name) for name in MACROS}


def model_reading(args, prove, machdep):
    """Frama-C's description of the model, and its preprocessing command
    under the model, without its input and output, and without keeping
    comments and definitions (-C, -dD)."""
    settings = {"framac": args.frama_c, "machdep": machdep}
    command = prove.framac(args.tree, settings, work=args.work)
    status, description = run([*command, "-print-machdep"], cwd=args.work)
    if status != 0 or "sizeof" not in description:
        sys.exit(f"Frama-C could not describe the model {machdep}:\n"
                 + description[-1500:])
    commands, log = prove.preprocessing(args.tree, settings, args.work)
    if not commands:
        sys.exit(f"Frama-C named no preprocessing command under {machdep}:\n"
                 + log[-1500:])
    words = next(iter(commands.values()))
    return description, [w for w in words if w not in ("-E", "-C", "-dD")]


def main():
    parser = argparse.ArgumentParser(
        description=__doc__,
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--work", type=Path, required=True)
    parser.add_argument("--prove", type=Path, required=True)
    parser.add_argument("--frama-c", required=True)
    parser.add_argument("--tree", type=Path, required=True)
    parser.add_argument("--clang", required=True)
    parser.add_argument("--machdep", action="append", required=True)
    parser.add_argument("--target", action="append", required=True)
    args = parser.parse_args()
    args.work = args.work.resolve()
    args.work.mkdir(parents=True, exist_ok=True)
    args.tree = args.tree.resolve()
    (args.work / "empty.c").write_text("")
    # run_path compiles the script without leaving its bytecode in
    # tools/__pycache__, inside the source tree, as an import would.
    prove = types.SimpleNamespace(**runpy.run_path(str(args.prove)))
    targets = dict(target.split("=", 1) for target in args.target)

    failures = []
    # For each model, what each architecture's compiler finds wrong in it.
    wrong = {}
    for machdep in args.machdep:
        description, preprocess = model_reading(args, prove, machdep)
        checks = args.work / f"{machdep}.c"
        checks.write_text(assertions(description))
        read = macros(preprocess, args.work)
        wrong[machdep] = {}
        for architecture, triplet in targets.items():
            status, out = run([args.clang, f"--target={triplet}", "-std=c11",
                               "-fsyntax-only", str(checks)])
            wrong[machdep][architecture] = FAILED.findall(out) or (
                [out.strip()[-500:]] if status != 0 else [])
            if wrong[machdep][architecture]:
                continue
            target = macros([args.clang, f"--target={triplet}", "-x", "c"],
                            args.work)
            failures += [f"{machdep}: Frama-C's preprocessing predefines "
                         f"{name} as {read[name]}, {triplet}'s compiler as "
                         f"{target[name]}"
                         for name in MACROS if read[name] != target[name]]
        found = [a for a, problems in wrong[machdep].items() if not problems]
        print(f"{machdep}: the model of {', '.join(found) or 'nothing'}")
        if not found:
            failures.append(f"{machdep} is the model of no architecture "
                            f"that the library is built for: "
                            + ", ".join(targets))
    for architecture in targets:
        if all(problems[architecture] for problems in wrong.values()):
            failures.append(
                f"{architecture} has no machine model in the proof; "
                + "; ".join(f"{machdep} is wrong on "
                            + ", ".join(problems[architecture])
                            for machdep, problems in wrong.items()))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
