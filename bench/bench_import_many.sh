#!/usr/bin/env bash
# Import of one certificate with many small files, against unpacking the same archive with
# Info-ZIP and flushing the folder to disk, in the same run:
#   ours:      vexocert import ARCHIVE (into an empty store)
#   reference: sh -c 'unzip -q -d DIR ARCHIVE && sync -f DIR'
# Prints the median wall time of each over RUNS runs and the ratio (target <= 2.5).
#
#   bench/bench_import_many.sh [VEXOCERT] [FILES] [RUNS] [WORK_PARENT]
# WORK_PARENT is where the stores and extractions go (default: the system's temporary folder);
# pass a folder on a real disk to count the flushes at their real price.
set -euo pipefail

vexocert=${1:-"$(dirname "$0")/../build/bin/vexocert"}
files=${2:-10000}
runs=${3:-5}
parent=${4:-${TMPDIR:-/tmp}}
for tool in unzip sync python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$vexocert" ] || { echo "no vexocert at $vexocert; build it first" >&2; exit 1; }

work=$(mktemp -d "$parent/bench_import_many.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A certificate whose parts are small scans and notes of 0.5 to 4 KiB, DEFLATE-compressed.
python3 - "$work/many.pcontent" "$files" <<'PY'
import hashlib, json, random, sys, uuid, zipfile
rng = random.Random(2024)
parts, blobs = [], []
for i in range(int(sys.argv[2])):
    size = rng.randint(512, 4096)
    data = (b'Page %06d of the transcript. ' % i * 200)[: size // 2] + rng.randbytes(size - size // 2)
    pid = str(uuid.UUID(int=rng.getrandbits(128), version=4))
    parts.append({"id": pid, "name": "page-%05d.pdf" % i, "hash": hashlib.sha256(data).hexdigest(),
                  "mimeType": "application/octet-stream", "size": len(data)})
    blobs.append((pid, data))
meta = {"id": str(uuid.UUID(int=rng.getrandbits(128), version=4)), "name": "Transcript", "description": "Many pages",
        "standardName": "Z5-CERT-HASH", "standardVersion": "1.0.0",
        "standardData": {"type": "completion", "recipient": "Jane Doe", "issuer": "Example Institute",
                         "description": "Benchmark", "date": "2024-06-15"},
        "contentHash": "0" * 64, "parts": parts, "createdAt": "2024-06-15T10:00:00.000",
        "updatedAt": "2024-06-15T10:00:00.000", "owner": "", "creator": "", "rps": 0}
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED, compresslevel=1) as z:
    z.writestr("metadata.json", json.dumps(meta))
    for pid, data in blobs:
        z.writestr("files/" + pid, data)
PY

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
now() { date +%s.%N; }
: >"$work/ours"; : >"$work/ref"
for _ in $(seq "$runs"); do
  rm -rf "$work/store" "$work/unzipped"
  sync -f "$work"
  start=$(now); "$vexocert" --quiet --documents "$work/store" import "$work/many.pcontent" >/dev/null; end=$(now)
  echo "$end $start" | awk '{ print $1 - $2 }' >>"$work/ours"
  sync -f "$work"
  start=$(now); sh -c "unzip -q -d '$work/unzipped' '$work/many.pcontent' && sync -f '$work/unzipped'"; end=$(now)
  echo "$end $start" | awk '{ print $1 - $2 }' >>"$work/ref"
done
ours=$(median <"$work/ours") ref=$(median <"$work/ref")
echo "import of $files small files ($(($(stat -c %s "$work/many.pcontent") / 1024)) KiB archive) in $(df --output=fstype "$work" | tail -1), median of $runs runs"
printf '  unzip -q + sync -f (reference) %8.3f s\n  vexocert import                %8.3f s\n  ratio                          %8.2fx   (target <= 2.50)\n' \
  "$ref" "$ours" "$(echo "$ours $ref" | awk '{ print $1 / $2 }')"
