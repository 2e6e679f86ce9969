#!/usr/bin/env bash
# What `vexocert export` reads for a certificate with one attachment of SIZE MiB (random bytes),
# counted by strace from the read calls on each file: the stored attachment against its size
# (target: read once, ratio 1.00), and the written archive, which the export decodes once more to
# prove it, and everything the process read.
#
#   bench/bench_export_reads.sh [VEXOCERT] [SIZE_MIB]
set -euo pipefail

vexocert=${1:-"$(dirname "$0")/../build/bin/vexocert"}
size_mib=${2:-128}
command -v strace >/dev/null || { echo "missing strace (scripts/install-deps.sh)" >&2; exit 1; }
[ -x "$vexocert" ] || { echo "no vexocert at $vexocert; build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
head -c "$((size_mib << 20))" /dev/urandom > "$work/scan.pdf"
cat > "$work/data.json" <<'JSON'
{"type": "completion", "recipient": "Jane Doe", "issuer": "Example Institute", "description": "Course", "date": "2024-06-15"}
JSON
id=$("$vexocert" --quiet --documents "$work/documents" create --data "$work/data.json" --file "$work/scan.pdf" |
  python3 -c 'import json, sys; print(json.load(sys.stdin)["id"])')

# -y names the file of each read.
strace -f -y -e trace=read,pread64 -o "$work/reads" \
  "$vexocert" --quiet --documents "$work/documents" export --out "$work/out.pcontent" "$id" > /dev/null
bytes_from() {
  grep -E "^[0-9]+ +p?read(64)?\([0-9]+<$1>" "$work/reads" | awk -F'= ' '$NF ~ /^[0-9]+$/ { s += $NF } END { print s + 0 }'
}
stored=$(bytes_from "$work/documents/pcontent/files/[^>]*")
archive=$(bytes_from "$work/out.pcontent")
total=$(awk -F'= ' '$NF ~ /^[0-9]+$/ { s += $NF } END { print s + 0 }' "$work/reads")
size=$(stat -c %s "$work/scan.pdf")
archive_size=$(stat -c %s "$work/out.pcontent")
awk -v s="$size" -v a="$stored" -v w="$archive" -v ws="$archive_size" -v t="$total" 'BEGIN {
  printf "export of one %.0f MiB attachment\n", s / 1048576
  printf "  read from the stored attachment  %12d bytes  %.2fx its size   (target 1.00)\n", a, a / s
  printf "  read from the written archive    %12d bytes  %.2fx its size   (the proof that it decodes)\n", w, w / ws
  printf "  read in all                      %12d bytes\n", t }'
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
