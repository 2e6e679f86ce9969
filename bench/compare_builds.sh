#!/usr/bin/env bash
# Compares what two builds of vexocert print, byte for byte, on the same inputs:
#   - `list`, `list --json` and `list --sort KEY --search TEXT` (and a few filters) over a store
#     of COUNT certificates written by `bench_store_load --generate`, plus a few hundred varied
#     ones (names with diacritics and other scripts, dates, types and tags) that the reference
#     build creates with `batch`, so that the orders and matches have something to tell apart;
#   - `hash --jsonl` over LINES lines of random input: valid certificates, every field type,
#     dates in several writings, text in several scripts, wrong types, broken JSON, blank lines.
# Prints one line per comparison and exits with 1 when any output differs (the first differing
# lines are shown), or when a build fails where the other succeeds.
#
#   bench/compare_builds.sh REFERENCE_VEXOCERT [CANDIDATE_VEXOCERT] [COUNT] [LINES]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
reference=${1:?usage: compare_builds.sh REFERENCE_VEXOCERT [CANDIDATE_VEXOCERT] [COUNT] [LINES]}
candidate=${2:-"$here/../build/bin/vexocert"}
count=${3:-100000}
lines=${4:-1000000}
generator="$(dirname "$candidate")/bench_store_load"
for program in "$reference" "$candidate" "$generator"; do
  [ -x "$program" ] || { echo "no program at $program; build it first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
# The sorts compare names as the system's language does: both builds sort in the same one.
export LC_ALL=C.UTF-8

"$generator" --generate "$work/documents" "$count"
python3 - "$work/varied.csv" <<'PY'
import csv, random, sys
rng = random.Random(32)
names = ["Ayşe Çelik", "Ahmet Öztürk", "Émile Zola", "Zoë Ångström", "شهادة محمد", "Ólafur Þór",
         "anne-marie o'neil", "ZHANG Wei", "Åsa Ek", "İlkay Işık", "Nuñez Peña", "joão gonçalves"]
types = ["degree", "honor", "completion", "attendance", "participation", "appreciation"]
with open(sys.argv[1], "w", newline="", encoding="utf-8") as out:
    writer = csv.writer(out)
    writer.writerow(["type", "recipient", "issuer", "description", "date", "tags", "duration",
                     "event", "location", "certificate_id"])
    for i in range(600):
        writer.writerow([rng.choice(types), "%s %d" % (rng.choice(names), rng.randrange(1000)),
                         rng.choice(["University of Examples", "Örnek Üniversitesi", "معهد الأمثلة"]),
                         rng.choice(["Course in Physics", "Kurs: Fizik", "Course %d" % i]),
                         "%04d-%02d-%02d" % (rng.randrange(1990, 2030), rng.randrange(1, 13), rng.randrange(1, 29)),
                         ",".join(rng.sample(["online", "2024", "fizik", "honours", "şeref"], rng.randrange(0, 3))),
                         "", "", "", "ID-%05d" % rng.randrange(100000)])
PY
"$reference" --quiet --documents "$work/documents" batch "$work/varied.csv" > /dev/null

python3 - "$work/input.jsonl" "$lines" <<'PY'
import json, random, sys
rng = random.Random(2027)
words = ["Physics", "Fizik", "Ayşe", "Çağrı", "شهادة", "Zoë", "日本語", "résumé", "  padded ", "x" * 300]
dates = ["2024-06-15", "06/15/2024", "15.06.2024", "June 15, 2024", "1999-12-31", "2030-01-01"]
bad_dates = ["15/06/24", "2024-02-30", "yesterday", ""]
types = ["Degree", " attendance", "HONOR ", "completion", "participation", "appreciation"]
bad_types = ["unknown", ""]
fields = ["name", "type", "recipient", "issuer", "description", "date", "duration", "event",
          "location", "certificate_id", "tags"]
def value():
    roll = rng.random()
    if roll < 0.98:
        return " ".join(rng.choice(words) for _ in range(rng.randrange(1, 4)))
    return rng.choice([None, 7, 2.5, True, [], {"a": 1}, "line\nbreak", "tab\there", "\u0000nul"])
with open(sys.argv[1], "w", encoding="utf-8") as out:
    for i in range(int(sys.argv[2])):
        roll = rng.random()
        if roll < 0.01:
            out.write(rng.choice(["", "{", "[1, 2]", "null", "{\"type\": }", "not json", "\"text\""]) + "\n")
            continue
        item = {}
        for field in fields:
            if rng.random() < 0.97:
                item[field] = value()
        item["type"] = rng.choice(types if rng.random() < 0.9 else bad_types)
        item["date"] = rng.choice(dates if rng.random() < 0.9 else bad_dates)
        out.write(json.dumps(item, ensure_ascii=rng.random() < 0.5) + "\n")
PY

failed=0
# compare NAME [ARGUMENTS...]: runs both builds with the arguments (stdin from $input when set)
# and compares their standard output and exit codes.
compare() {
  local name=$1
  shift
  local status
  for side in reference candidate; do
    local program=$reference
    [ "$side" = candidate ] && program=$candidate
    status=0
    "$program" --quiet "$@" < "${input:-/dev/null}" > "$work/$side.out" 2> "$work/$side.err" || status=$?
    echo "$status" > "$work/$side.status"
  done
  if cmp -s "$work/reference.out" "$work/candidate.out" && cmp -s "$work/reference.status" "$work/candidate.status"; then
    printf 'same       %-50s %10d bytes, %8d lines, exit %s\n' "$name" \
      "$(wc -c < "$work/reference.out")" "$(wc -l < "$work/reference.out")" "$(cat "$work/reference.status")"
  else
    failed=1
    printf 'DIFFERENT  %-50s exit %s against %s\n' "$name" "$(cat "$work/reference.status")" "$(cat "$work/candidate.status")"
    diff "$work/reference.out" "$work/candidate.out" | head -n 10 || true
  fi
}

store=(--documents "$work/documents")
compare "list" "${store[@]}" list
compare "list --json" "${store[@]}" list --json
compare "list --sort name --search recipient" "${store[@]}" list --sort name --search recipient
compare "list --sort name --search CELIK (diacritics)" "${store[@]}" list --sort name --search CELIK
compare "list --sort date --reverse --search physics" "${store[@]}" list --sort date --reverse --search physics
compare "list --sort recipient --search 12" "${store[@]}" list --sort recipient --search 12
compare "list --sort certificate-id --json --search id-" "${store[@]}" list --sort certificate-id --json --search id-
compare "list --sort created --type honor --tag online" "${store[@]}" list --sort created --type honor --tag online
compare "list --reverse --from 2000-01-01 --to 2020-12-31" "${store[@]}" list --reverse --from 2000-01-01 --to 2020-12-31
input="$work/input.jsonl" compare "hash --jsonl ($lines random lines)" hash --jsonl
echo "           (of the hash answers, $(grep -c '"error"' "$work/reference.out" || true) are errors)"

echo "store of $count generated certificates and 600 varied ones; load average $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$failed"
