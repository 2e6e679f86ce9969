#!/usr/bin/env bash
# Pictures of the window for the documentation and for looking at it: a demo store of three
# dozen certificates, then every screen in LANGUAGES x THEMES, offscreen, into OUT_DIR as
# <screen>-<language>-<theme>.png. Uses a virtual X display when xvfb-run is installed.
#
#   scripts/screenshots.sh [OUT_DIR] [SCREENS] [LANGUAGES] [THEMES]
#   e.g. scripts/screenshots.sh /tmp/shots "home create" "en ar" light
set -euo pipefail

out=${1:-screenshots}
screens=${2:-"home table create filter details qr settings help batch check check-pdf check-photo check-folder"}
languages=${3:-"en tr ar"}
themes=${4:-"light dark"}
bin="$(cd "$(dirname "$0")/.." && pwd)/build/bin"
for binary in vexocert vexo-certifier; do
  [ -x "$bin/$binary" ] || { echo "no $bin/$binary; run scripts/build.sh first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
# On a virtual X display the window renders through OpenGL as on a desktop, shadows included;
# the offscreen platform falls back to the software renderer.
run_window=(env QT_QPA_PLATFORM=offscreen)
command -v xvfb-run >/dev/null && run_window=(xvfb-run -a -s "-screen 0 1280x900x24" env QT_QPA_PLATFORM=xcb)
mkdir -p "$out"

python3 - > "$work/demo.csv" <<'PY'
import csv, sys
types = ["degree", "attendance", "appreciation", "participation", "completion", "honor"]
people = ["Ayşe Yılmaz", "John Smith", "فاطمة الزهراء", "Mehmet Öztürk", "Maria Garcia", "أحمد علي",
          "Emily Chen", "Can Demir", "Lena Fischer", "يوسف حسن", "Zeynep Kaya", "David Brown"]
courses = ["Data Science Bootcamp", "Spring Graduation", "Volunteer of the Year", "Robotics Workshop",
           "Applied Statistics", "Dean's List"]
out = csv.writer(sys.stdout)
out.writerow(["type", "recipient", "issuer", "description", "date", "tags", "duration", "event",
              "location", "certificate_id"])
for i in range(36):
    out.writerow([types[i % 6], people[i % 12], "Example University", courses[i % 6],
                  "2025-%02d-%02d" % (i % 12 + 1, i % 27 + 1), ["2025,online", "2025", "campus,honors"][i % 3],
                  "", "", "", "EU-2025-%03d" % (i + 1)])
PY
"$bin/vexocert" --quiet --documents "$work" batch "$work/demo.csv" >/dev/null

# The check page shows an archive whose recipient was changed after it was exported.
printf '%s' '{"type":"degree","recipient":"Jane Doe","issuer":"Example University","description":"BSc Physics","date":"2024-06-15","certificate_id":"EU-2024-017"}' > "$work/jane.json"
jane=$("$bin/vexocert" --quiet --documents "$work/giver" create --data "$work/jane.json" | python3 -c 'import json, sys; print(json.load(sys.stdin)["id"])')
"$bin/vexocert" --quiet --documents "$work/giver" export "$jane" --out "$work/jane.pcontent" >/dev/null
python3 - "$work/jane.pcontent" "$work/altered.pcontent" <<'PY'
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z, zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED) as out:
    for info in z.infolist():
        data = z.read(info)
        if info.filename == 'metadata.json':
            meta = json.loads(data)
            meta['standardData']['recipient'] = 'Jane Dough'
            data = json.dumps(meta).encode()
        out.writestr(info.filename, data)
PY

# What a recipient receives: a PDF carrying two certificates, a phone's photo of a printed page
# (turned a little, smaller, compressed hard), and a folder of such files with a letter of
# another program among them.
printf '%s' '{"type":"attendance","recipient":"فاطمة الزهراء","issuer":"Example University","description":"Robotics Workshop","date":"2025-03-08","certificate_id":"EU-2025-042"}' > "$work/fatima.json"
fatima=$("$bin/vexocert" --quiet --documents "$work/giver" create --data "$work/fatima.json" | python3 -c 'import json, sys; print(json.load(sys.stdin)["id"])')
"$bin/vexocert" --quiet --documents "$work/giver" pdf "$jane" "$fatima" --lang en --out "$work/two-certificates.pdf" >/dev/null
"$bin/vexocert" --quiet --documents "$work/giver" pdf "$jane" --lang en --out "$work/jane.pdf" >/dev/null
pdftoppm -r 300 -png -singlefile "$work/jane.pdf" "$work/page"
convert "$work/page.png" -background white -rotate 3 -resize 60% -quality 60 "$work/photo.jpg"
mkdir -p "$work/received"
cp "$work/two-certificates.pdf" "$work/photo.jpg" "$work/jane.pcontent" "$work/altered.pcontent" "$work/received/"
printf '%s\n' '%!PS' '/Helvetica findfont 14 scalefont setfont 72 720 moveto (Dear reader) show showpage' > "$work/letter.ps"
ps2pdf "$work/letter.ps" "$work/received/letter.pdf"

for language in $languages; do
  for theme in $themes; do
    "$bin/vexocert" --quiet settings --language "$language" --theme "$theme" >/dev/null
    for screen in $screens; do
      show=()
      [ "$screen" = home ] || [ "$screen" = table ] || show=(--show "$screen")
      # The home screen with its list as a table: the window keeps that choice in its preferences.
      view=cards
      [ "$screen" = table ] && view=table
      sed -i '/^list_view=/d' "$XDG_CONFIG_HOME/VexoCertifier/VexoCertifier.conf"
      echo "list_view=$view" >> "$XDG_CONFIG_HOME/VexoCertifier/VexoCertifier.conf"
      case "$screen" in
        check) show=("$work/altered.pcontent") ;;
        check-pdf) show=("$work/two-certificates.pdf") ;;
        check-photo) show=("$work/photo.jpg") ;;
        check-folder) show=("$work/received") ;;
      esac
      "${run_window[@]}" "$bin/vexo-certifier" --documents "$work" --screenshot "$out/$screen-$language-$theme.png" "${show[@]}" \
        2>&1 | grep -E '^(Saved|Could not)' || true
    done
  done
done
