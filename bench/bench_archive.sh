#!/usr/bin/env bash
# Export and import of a content with one large file, against Info-ZIP on the same file in the
# same run: `vexocert export` against `zip -1`, `vexocert import` against `unzip -t` of the
# exported archive (and `vexocert verify-archive`, the same decoding without the store's
# copies, against `unzip -t` too). Prints the median wall time of each over RUNS runs, the
# ratio to its reference, and the peak resident memory (GNU time).
#
#   bench/bench_archive.sh [VEXOCERT] [SIZE_MIB] [RUNS]
set -euo pipefail

vexocert=${1:-"$(dirname "$0")/../build/bin/vexocert"}
size_mib=${2:-200}
runs=${3:-3}
for tool in /usr/bin/time zip unzip python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$vexocert" ] || { echo "no vexocert at $vexocert; build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A scanned-document mix: half incompressible (image streams), half text, in 64 KiB blocks.
python3 - "$work/scan.pdf" "$size_mib" <<'PY'
import random, sys
rng = random.Random(2024)
text = b''.join(b'Certificate of completion %06d issued to Jane Doe. ' % i for i in range(1400))[:65536]
with open(sys.argv[1], 'wb') as out:
    for i in range(int(sys.argv[2]) * 16):
        out.write(rng.randbytes(65536) if i % 2 else text)
PY
printf '%s' '{"type":"completion","recipient":"Jane Doe","issuer":"Example Institute","description":"Benchmark","date":"2024-06-15"}' >"$work/data.json"
id=$("$vexocert" --quiet --documents "$work/origin" create --data "$work/data.json" --file "$work/scan.pdf" |
  python3 -c 'import json, sys; print(json.load(sys.stdin)["id"])')

# measure NAME PREPARE COMMAND...: runs PREPARE (a shell snippet) untimed, then COMMAND under GNU
# time; appends "seconds kilobytes" to $work/NAME.
measure() {
  local name=$1 prepare=$2
  shift 2
  for _ in $(seq "$runs"); do
    bash -c "$prepare"
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null
    cat "$work/time" >>"$work/$name"
  done
}

measure export "rm -f '$work/out.pcontent'" "$vexocert" --quiet --documents "$work/origin" export "$id" --out "$work/out.pcontent"
measure zip "rm -f '$work/ref.zip'" zip -1 -q -j "$work/ref.zip" "$work/scan.pdf"
measure import "rm -rf '$work/target'" "$vexocert" --quiet --documents "$work/target" import "$work/out.pcontent"
measure verify ":" "$vexocert" --quiet verify-archive "$work/out.pcontent"
measure unzip ":" unzip -tq "$work/out.pcontent"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() { cut -d' ' -f1 "$work/$1" | median; }
peak_mib() { cut -d' ' -f2 "$work/$1" | sort -n | tail -1 | awk '{ printf "%.0f", $1 / 1024 }'; }

echo "file: ${size_mib} MiB, archive: $(($(stat -c %s "$work/out.pcontent") / 1048576)) MiB (zip -1: $(($(stat -c %s "$work/ref.zip") / 1048576)) MiB), median of $runs runs"
printf '%-8s %9s %11s %7s %14s\n' operation seconds reference ratio "peak memory"
for pair in export:zip import:unzip verify:unzip; do
  ours=${pair%%:*} ref=${pair##*:}
  s=$(seconds "$ours") r=$(seconds "$ref")
  printf '%-8s %9s %11s %6.2fx %10s MiB   (%s: %s MiB)\n' "$ours" "$s" "$r" "$(echo "$s $r" | awk '{ print ($2 > 0 ? $1 / $2 : 0) }')" \
    "$(peak_mib "$ours")" "$ref" "$(peak_mib "$ref")"
done
