#!/usr/bin/env bash
# What an admissions office does with a folder of received certificates: `vexocert check FOLDER
# --report` over COUNT archives against `vexocert verify-archive` run once per archive in the
# same run, as the time per certificate and the ratio to that reference. The archives are the
# ones a PDF of the whole store carries, saved by pdfdetach; the PDF itself is checked too.
#
#   bench/bench_check.sh [VEXOCERT] [COUNT]
set -euo pipefail

vexocert=${1:-"$(dirname "$0")/../build/bin/vexocert"}
count=${2:-1000}
for tool in /usr/bin/time python3 pdfdetach; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$vexocert" ] || { echo "no vexocert at $vexocert; build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/rows.csv" "$count" <<'PY'
import sys
with open(sys.argv[1], 'w', encoding='utf-8') as out:
    out.write('type,recipient,issuer,description,date,certificate_id\n')
    for i in range(int(sys.argv[2])):
        out.write(f'completion,Recipient {i:05d} Öztürk,Example Institute,Advanced course {i},2024-06-15,CERT-{i:05d}\n')
PY
"$vexocert" --quiet --documents "$work/store" batch "$work/rows.csv" >/dev/null
"$vexocert" --quiet --documents "$work/store" pdf --all --lang en --paper a4 --out "$work/all.pdf" >/dev/null
mkdir "$work/received"
pdfdetach -saveall -o "$work/received" "$work/all.pdf"
archives=$(find "$work/received" -name '*.pcontent' | wc -l)

# timed NAME COMMAND...: the seconds of one run into $work/NAME (the exit code is the verdict's).
timed() {
  local name=$1
  shift
  /usr/bin/time -f '%e' -o "$work/$name" "$@" >/dev/null || true
}

timed folder "$vexocert" --quiet --documents "$work/receiver" check "$work/received" --report "$work/report.csv"
timed pdf "$vexocert" --quiet --documents "$work/receiver" check "$work/all.pdf" --report "$work/pdf.csv" --force
cat >"$work/each.sh" <<SH
for f in "$work"/received/*.pcontent; do "$vexocert" --quiet --documents "$work/receiver" verify-archive "\$f" >/dev/null; done
SH
timed each bash "$work/each.sh"

rows=$(($(wc -l <"$work/report.csv") - 1))
intact=$(grep -c ',intact,' "$work/report.csv" || true)
echo "archives: $archives, report rows: $rows ($intact intact), PDF of $(pdfinfo "$work/all.pdf" | awk '/^Pages:/ { print $2 }') pages"
per() { awk -v s="$(cat "$work/$1")" -v n="$archives" 'BEGIN { printf "%.2f", 1000 * s / n }'; }
ratio() { awk -v a="$(cat "$work/$1")" -v b="$(cat "$work/each")" 'BEGIN { printf "%.3f", (b > 0) ? a / b : 0 }'; }
printf '%-34s %9s %16s %8s\n' operation seconds "ms/certificate" ratio
printf '%-34s %9s %16s %7sx\n' "check FOLDER --report" "$(cat "$work/folder")" "$(per folder)" "$(ratio folder)"
printf '%-34s %9s %16s %7sx\n' "check ALL.pdf (one PDF)" "$(cat "$work/pdf")" "$(per pdf)" "$(ratio pdf)"
printf '%-34s %9s %16s %8s\n' "verify-archive x $archives (reference)" "$(cat "$work/each")" "$(per each)" ""
