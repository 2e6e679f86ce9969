#!/usr/bin/env bash
# COUNT small archives (one certificate with one 1-4 KiB file each) imported one by one into a
# store that grows with every import, against unpacking each archive with Info-ZIP and flushing
# its folder, in the same run:
#   ours:      vexocert import ARCHIVE, once per archive, into one store
#   reference: sh -c 'unzip -q -d DIR ARCHIVE && sync -f DIR', once per archive
# The two take turns, archive by archive. Prints both totals and their ratio (target <= 3), and
# the time of an import over the last tenth against the first tenth, for both: an import that
# does not read the rest of the store stays near 1, as the reference does.
#
#   bench/bench_import_growing.sh [VEXOCERT] [COUNT] [WORK_PARENT]
set -euo pipefail

vexocert=${1:-"$(dirname "$0")/../build/bin/vexocert"}
count=${2:-10000}
parent=${3:-${TMPDIR:-/tmp}}
for tool in unzip sync python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$vexocert" ] || { echo "no vexocert at $vexocert; build it first" >&2; exit 1; }

work=$(mktemp -d "$parent/bench_import_growing.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

python3 - "$work/archives" "$count" <<'PY'
import hashlib, json, os, random, sys, uuid, zipfile
folder, count = sys.argv[1], int(sys.argv[2])
os.makedirs(folder)
rng = random.Random(2024)
for i in range(count):
    data = b'Scan %06d ' % i + rng.randbytes(rng.randint(1024, 4096))
    pid = str(uuid.UUID(int=rng.getrandbits(128), version=4))
    meta = {"id": str(uuid.UUID(int=rng.getrandbits(128), version=4)), "name": "Recipient %d" % i,
            "description": "Course", "standardName": "Z5-CERT-HASH", "standardVersion": "1.0.0",
            "standardData": {"type": "completion", "recipient": "Recipient %d" % i, "issuer": "Example Institute",
                             "description": "Course", "date": "2024-06-15"},
            "contentHash": "0" * 64,
            "parts": [{"id": pid, "name": "scan.pdf", "hash": hashlib.sha256(data).hexdigest(),
                       "mimeType": "application/octet-stream", "size": len(data)}],
            "createdAt": "2024-06-15T10:00:00.000", "updatedAt": "2024-06-15T10:00:00.000",
            "owner": "", "creator": "", "rps": 0}
    with zipfile.ZipFile("%s/%06d.pcontent" % (folder, i), 'w', zipfile.ZIP_DEFLATED, compresslevel=1) as z:
        z.writestr("metadata.json", json.dumps(meta))
        z.writestr("files/" + pid, data)
PY

# Each command's wall time in seconds, one line per command read (a tag, then tab-separated
# arguments), measured by one python process so that the clock costs the same on both sides.
# The two sides take turns, archive by archive, so that whatever else the machine does weighs on
# both alike.
cat >"$work/timed.py" <<'PY'
import subprocess, sys, time
for line in sys.stdin:
    tag, *argv = line.rstrip('\n').split('\t')
    start = time.perf_counter()
    subprocess.run(argv, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    print('%s %.6f' % (tag, time.perf_counter() - start))
PY
archives=$(ls "$work/archives")
mkdir "$work/unzipped"
sync -f "$work"
for name in $archives; do
  printf 'ours\t%s\t--quiet\t--documents\t%s\timport\t%s\n' "$vexocert" "$work/store" "$work/archives/$name"
  printf 'ref\tsh\t-c\tunzip -q -d %s %s && sync -f %s\n' "$work/unzipped/$name" "$work/archives/$name" "$work/unzipped/$name"
done | python3 "$work/timed.py" >"$work/times"
awk '$1 == "ours" { print $2 }' "$work/times" >"$work/ours"
awk '$1 == "ref" { print $2 }' "$work/times" >"$work/ref"

tenth=$(( (count + 9) / 10 ))
sum() { awk '{ s += $1 } END { printf "%.3f", s }'; }
ours=$(sum <"$work/ours") ref=$(sum <"$work/ref")
first=$(head -n "$tenth" "$work/ours" | sum) last=$(tail -n "$tenth" "$work/ours" | sum)
ref_first=$(head -n "$tenth" "$work/ref" | sum) ref_last=$(tail -n "$tenth" "$work/ref" | sum)
echo "$count archives imported one by one into one store, in $(df --output=fstype "$work" | tail -1)"
printf '  unzip -q + sync -f each (reference) %9.3f s\n  vexocert import each                %9.3f s\n  ratio                               %9.2fx   (target <= 3.00)\n' \
  "$ref" "$ours" "$(echo "$ours $ref" | awk '{ print $1 / $2 }')"
printf '  last tenth / first tenth: import %.2fx, reference %.2fx   (linear: near 1)\n' \
  "$(echo "$last $first" | awk '{ print $1 / $2 }')" "$(echo "$ref_last $ref_first" | awk '{ print $1 / $2 }')"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
