#!/usr/bin/env bash
# Times tri-insertion as a whole process against demo_floor.c, which writes
# the same 31 bytes in one write(2), with hyperfine (Debian package
# hyperfine), once both are seen to write the bytes of tests/data/demo.out.
# Both are dynamically linked; hyperfine sends their output to /dev/null.
#
#   bench/demo_vs_floor.sh build/release/tri-insertion
set -euo pipefail
if (($# != 1)); then
    echo "usage: $0 path/to/tri-insertion" >&2
    exit 2
fi
if ! command -v hyperfine >/dev/null; then
    echo "$0: needs hyperfine (Debian package hyperfine), not found on PATH" >&2
    exit 1
fi
demo=$(realpath "$1")
here=$(dirname "$0")
expected=$(realpath "$here/../tests/data/demo.out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

od -An -v -tx1 "$expected" | sed -E 's/([0-9a-f]{2})/0x\1,/g' >"$work/demo.inc"
cc -O2 -I "$work" -o "$work/demo-floor" "$here/demo_floor.c"
# Each output goes to a file, so that a program that writes the right bytes
# and then fails is caught by its status.
for program in "$work/demo-floor" "$demo"; do
    if ! "$program" >"$work/out"; then
        echo "$0: $program failed" >&2
        exit 1
    fi
    if ! cmp "$work/out" "$expected" >&2; then
        echo "$0: $program does not write the bytes of $expected" >&2
        exit 1
    fi
done
echo "libraries loaded by tri-insertion:"
ldd "$demo"

# Machine load drifts over a long run, so the two are timed in short
# rounds, each of both commands back to back, and the ratio is taken round
# by round; the median round is the result. hyperfine's advice about
# outliers is noise here, so what it writes is shown only if it fails.
for round in $(seq "${ROUNDS:-7}"); do
    if ! hyperfine --shell=none --style=none --warmup 100 \
        --runs "${RUNS:-500}" --export-json "$work/round$round.json" \
        "$work/demo-floor" "$demo" >"$work/hyperfine.log" 2>&1; then
        cat "$work/hyperfine.log" >&2
        exit 1
    fi
done
python3 - "$work"/round*.json <<'PY'
import json, statistics, sys
ratios = []
for path in sys.argv[1:]:
    floor, demo = json.load(open(path))["results"]
    f, d = statistics.median(floor["times"]), statistics.median(demo["times"])
    ratios.append(d / f)
    print(f"round: floor {f * 1e6:.0f} us, tri-insertion {d * 1e6:.0f} us, "
          f"ratio {d / f:.3f}")
print(f"median ratio over {len(ratios)} rounds: {statistics.median(ratios):.3f}")
PY
