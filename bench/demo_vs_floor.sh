#!/usr/bin/env bash
# Times tri-insertion as a whole process against demo_floor.c, which writes
# the same 31 bytes in one write(2), with hyperfine (Debian package
# hyperfine). Both are dynamically linked; hyperfine sends their output to
# /dev/null.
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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cc -O2 -o "$work/demo-floor" "$(dirname "$0")/demo_floor.c"
cmp <("$demo") <("$work/demo-floor")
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
