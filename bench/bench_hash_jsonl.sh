#!/usr/bin/env bash
# Times `vexocert --quiet hash --jsonl` over 100,000 certificate lines and sets its pace beside
# the in-process pipeline figure of bench_hash from the same build.
# usage: bench/bench_hash_jsonl.sh [BUILD_DIR] [LINES]
set -euo pipefail

build=${1:-build}
lines=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$lines" > "$work/input.jsonl" <<'EOF'
import json, sys
types = ["Degree", " attendance", "HONOR ", "completion", "participation", "appreciation"]
for i in range(int(sys.argv[1])):
    print(json.dumps({
        "name": "Certificate %d" % i, "type": types[i % 6], "recipient": "Recipient %d " % i,
        "issuer": "Example University", "description": "Bachelor of Science in Physics",
        "date": ["2024-06-15", "06/15/2024", "15.06.2024", "June 15, 2024"][i % 4],
        "duration": "4 years", "event": "Spring Graduation", "location": "Main Hall",
        "certificate_id": " CERT-%06d " % i, "tags": "physics, , 2024"}, ensure_ascii=False))
EOF

start=$(date +%s.%N)
"$build/bin/vexocert" --quiet hash --jsonl < "$work/input.jsonl" > "$work/output.jsonl"
end=$(date +%s.%N)

answers=$(wc -l < "$work/output.jsonl")
errors=$(grep -c '"error"' "$work/output.jsonl" || true)
awk -v n="$lines" -v a="$answers" -v e="$errors" -v s="$start" -v t="$end" 'BEGIN {
    printf "vexocert hash --jsonl: %d answers (%d errors) for %d lines in %.2f s: %.0f lines/s\n", a, e, n, t - s, n / (t - s) }'
if [ -x "$build/bin/bench_hash" ]; then
    "$build/bin/bench_hash" --benchmark_repetitions=3 2>/dev/null | tail -1
fi
