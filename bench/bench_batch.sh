#!/usr/bin/env bash
# `vexocert batch` of ROWS new certificates (a filled-in template, no files) into an empty
# store, against writing the same record files into a folder and flushing them with one sync,
# in the same run and on the same file system:
#   ours:      vexocert batch ROWS.csv (under /usr/bin/time -v)
#   reference: the batch's own record files, held in memory, written anew one file each, then
#              sync -f
# Prints both times and their ratio (target <= 3), the peak RSS of the run, and what it grows
# by per row against a run of 100 rows (flat: near 0; the whole file parsed up front: ~2.8 KB).
#
#   bench/bench_batch.sh [ROWS] [VEXOCERT] [WORK_PARENT]      ROWS: 10000, 100000, 1000000
set -euo pipefail

rows=${1:-100000}
vexocert=${2:-"$(dirname "$0")/../build/bin/vexocert"}
parent=${3:-${TMPDIR:-/tmp}}
here=$(cd "$(dirname "$0")" && pwd)
for tool in python3 sync /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$vexocert" ] || { echo "no vexocert at $vexocert; build it first" >&2; exit 1; }

work=$(mktemp -d "$parent/bench_batch.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
python3 "$here/batch_csv.py" "$rows" "$work/rows.csv"
python3 "$here/batch_csv.py" 100 "$work/small.csv"

# Peak RSS in KiB and wall seconds of one batch into a new store.
measure() {
  sync -f "$work"
  /usr/bin/time -v "$vexocert" --quiet --documents "$work/$1" batch "$work/$2" >/dev/null 2>"$work/$1.time"
  awk -F': ' '/Maximum resident/ { rss = $2 }
              /Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + t[i] }
              END { print rss, s }' "$work/$1.time"
}
read -r small_rss _ < <(measure small small.csv)
read -r rss ours < <(measure store rows.csv)

reference=$(python3 - "$work/store/pcontent/contents" "$work/reference" <<'PY'
import os, subprocess, sys, time
source, target = sys.argv[1], sys.argv[2]
records = [open(os.path.join(source, n), "rb").read() for n in sorted(os.listdir(source)) if n.endswith(".json")]
os.makedirs(target)
subprocess.run(["sync", "-f", target], check=True)
start = time.monotonic()
for i, record in enumerate(records):
    with open(os.path.join(target, "%d.json" % i), "wb") as f:
        f.write(record)
subprocess.run(["sync", "-f", target], check=True)
print("%.3f" % (time.monotonic() - start))
PY
)
created=$(find "$work/store/pcontent/contents" -name '*.json' | wc -l)
[ "$created" -eq "$rows" ] || { echo "the batch created $created of $rows certificates" >&2; exit 1; }

awk -v rows="$rows" -v ours="$ours" -v ref="$reference" -v rss="$rss" -v small="$small_rss" 'BEGIN {
  printf "batch of %d rows: %.2f s; write the same %d files, then one sync: %.2f s; ratio %.2f x (target <= 3)\n",
         rows, ours, rows, ref, ours / ref
  printf "peak RSS %.1f MiB (%.0f bytes per row); %.1f MiB at 100 rows: %.1f bytes more per row\n",
         rss / 1024, rss * 1024 / rows, small / 1024, (rss - small) * 1024 / (rows - 100)
}'
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
