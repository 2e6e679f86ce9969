#!/usr/bin/env bash
# Times `vexocert --quiet hash --jsonl` over 100,000 certificate lines against a small C program
# that hashes every line with EVP SHA-256 and prints hex (bench/sha256_lines.c), on the same
# input in the same run, and prints the ratio (target: at most 3). Each side is the best of
# three runs, CPU time (user + system), so the other work of a shared machine counts less.
# usage: bench/bench_hash_jsonl.sh [BUILD_DIR] [LINES]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
lines=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cc -O2 -o "$work/sha256_lines" "$here/sha256_lines.c" -lcrypto

python3 - "$lines" > "$work/input.jsonl" <<'PY'
import json, sys
types = ["Degree", " attendance", "HONOR ", "completion", "participation", "appreciation"]
for i in range(int(sys.argv[1])):
    print(json.dumps({
        "name": "Certificate %d" % i, "type": types[i % 6], "recipient": "Recipient %d " % i,
        "issuer": "Example University", "description": "Bachelor of Science in Physics",
        "date": ["2024-06-15", "06/15/2024", "15.06.2024", "June 15, 2024"][i % 4],
        "duration": "4 years", "event": "Spring Graduation", "location": "Main Hall",
        "certificate_id": " CERT-%06d " % i, "tags": "physics, , 2024"}, ensure_ascii=False))
PY

# Best CPU seconds of three runs of "$@" < input > $out.
best_cpu() {
    local out=$1 best=""
    shift
    for _ in 1 2 3; do
        local cpu
        cpu=$( { TIMEFORMAT='%U %S'; time "$@" < "$work/input.jsonl" > "$out"; } 2>&1 | awk '{ print $1 + $2 }')
        if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$cpu; fi
    done
    echo "$best"
}

reference=$(best_cpu "$work/reference.txt" "$work/sha256_lines")
candidate=$(best_cpu "$work/output.jsonl" "$build/bin/vexocert" --quiet hash --jsonl)

answers=$(wc -l < "$work/output.jsonl")
errors=$(grep -c '"error"' "$work/output.jsonl" || true)
awk -v n="$lines" -v a="$answers" -v e="$errors" -v r="$reference" -v c="$candidate" -v load="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
    if (r < 0.01) r = 0.01
    printf "vexocert hash --jsonl: %d answers (%d errors) for %d lines in %.2f s CPU (%.0f lines/s)\n", a, e, n, c, n / c
    printf "per-line C EVP SHA-256: %.2f s CPU; ratio %.2f (target <= 3); load average %s\n", r, c / r, load }'
if [ -x "$build/bin/bench_hash" ]; then
    "$build/bin/bench_hash" --benchmark_repetitions=3 2>/dev/null | tail -1
fi
