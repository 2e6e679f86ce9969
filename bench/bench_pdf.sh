#!/usr/bin/env bash
# One PDF of COUNT certificates (`vexocert pdf --all`) against `vexocert qr` run COUNT times on
# the same store's certificates in the same run: wall time, the ratio to the reference, and the
# peak resident memory (GNU time). The document is also written for a tenth of the certificates,
# so the memory figure shows whether it grows with the number of pages.
#
#   bench/bench_pdf.sh [VEXOCERT] [COUNT]
set -euo pipefail

vexocert=${1:-"$(dirname "$0")/../build/bin/vexocert"}
count=${2:-1000}
for tool in /usr/bin/time python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$vexocert" ] || { echo "no vexocert at $vexocert; build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make_store DIR N: a store of N distinct certificates, through the batch CSV import.
make_store() {
  python3 - "$work/rows.csv" "$2" <<'PY'
import sys
with open(sys.argv[1], 'w', encoding='utf-8') as out:
    out.write('type,recipient,issuer,description,date,duration,event,location,certificate_id\n')
    for i in range(int(sys.argv[2])):
        out.write(f'completion,Recipient {i:05d} Öztürk,Example Institute of Technology,'
                  f'"Advanced course {i} in physics, completed with distinction",2024-06-15,'
                  f'40 hours,Summer School {i % 7},Ankara,CERT-{i:05d}\n')
PY
  "$vexocert" --quiet --documents "$1" batch "$work/rows.csv" >/dev/null
}
make_store "$work/full" "$count"
make_store "$work/tenth" $((count / 10))

# timed NAME COMMAND...: "seconds kilobytes" of one run into $work/NAME.
timed() {
  local name=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/$name" "$@" >/dev/null
}

timed pdf "$vexocert" --quiet --documents "$work/full" pdf --all --lang en --paper a4 --out "$work/all.pdf"
timed pdf_tenth "$vexocert" --quiet --documents "$work/tenth" pdf --all --lang en --paper a4 --out "$work/tenth.pdf"
"$vexocert" --quiet --documents "$work/full" list | cut -f1 | head -n "$count" >"$work/ids"
cat >"$work/qr.sh" <<SH
while read -r id; do "$vexocert" --quiet --documents "$work/full" qr "\$id" --mode verify --out "$work/code.png" >/dev/null; done <"$work/ids"
SH
timed qr bash "$work/qr.sh"

seconds() { cut -d' ' -f1 "$work/$1"; }
peak_mib() { awk '{ printf "%.0f", $2 / 1024 }' "$work/$1"; }
s=$(seconds pdf) r=$(seconds qr)
echo "certificates: $count, document: $(($(stat -c %s "$work/all.pdf") / 1024)) KiB, $(pdfinfo "$work/all.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }') pages"
printf '%-22s %9s %11s %7s %12s\n' operation seconds reference ratio "peak memory"
printf '%-22s %9s %11s %6.2fx %8s MiB\n' "pdf --all ($count)" "$s" "$r" "$(echo "$s $r" | awk '{ print ($2 > 0 ? $1 / $2 : 0) }')" "$(peak_mib pdf)"
printf '%-22s %9s %11s %7s %8s MiB\n' "pdf --all ($((count / 10)))" "$(seconds pdf_tenth)" "" "" "$(peak_mib pdf_tenth)"
printf '%-22s %9s %11s %7s %8s MiB   (peak of one run)\n' "qr x $count" "$r" "" "" "$(peak_mib qr)"
