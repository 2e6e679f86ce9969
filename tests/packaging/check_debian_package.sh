#!/usr/bin/env bash
# Makes the Debian package as `cpack -G DEB` does and checks it as a packager and a new user
# would: lintian at --pedantic reports no error and no warning, the package holds exactly what
# a desktop needs, and once unpacked the programs, the man pages and the desktop entry work.
set -euo pipefail
build_dir=$1
app_id=org.vexocertifier.VexoCertifier

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$build_dir" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1); then
  cat "$work/cpack.log" >&2
  exit 1
fi
deb=$(echo "$work"/out/vexo-certifier_*.deb)
version=$(dpkg-deb -f "$deb" Version)

# Every tag is shown; errors and warnings fail the test.
lintian --pedantic --display-info --display-experimental "$deb" | tee "$work/lintian.txt" || true
if grep -E '^(E|W): ' "$work/lintian.txt" > /dev/null; then
  echo "lintian reports errors or warnings" >&2
  exit 1
fi

# Exactly these files, nothing left out and nothing stray.
expected=$(sort << FILES
./usr/bin/vexo-certifier
./usr/bin/vexocert
./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/vexo-certifier/vexocert-documents.so
./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/vexo-certifier/vexocert-settings.so
./usr/share/applications/$app_id.desktop
./usr/share/bash-completion/completions/vexocert
./usr/share/doc/vexo-certifier/changelog.gz
./usr/share/doc/vexo-certifier/copyright
./usr/share/icons/hicolor/128x128/apps/$app_id.png
./usr/share/icons/hicolor/16x16/apps/$app_id.png
./usr/share/icons/hicolor/256x256/apps/$app_id.png
./usr/share/icons/hicolor/32x32/apps/$app_id.png
./usr/share/icons/hicolor/48x48/apps/$app_id.png
./usr/share/icons/hicolor/64x64/apps/$app_id.png
./usr/share/icons/hicolor/scalable/apps/$app_id.svg
./usr/share/man/man1/vexo-certifier.1.gz
./usr/share/man/man1/vexocert.1.gz
./usr/share/metainfo/$app_id.metainfo.xml
./usr/share/qlogging-categories6/vexo-certifier.categories
./usr/share/mime/packages/$app_id.xml
./usr/share/zsh/vendor-completions/_vexocert
FILES
)
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
if [ "$actual" != "$expected" ]; then
  echo "the package's files differ from the expected ones:" >&2
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  exit 1
fi

# The control fields a software centre and apt show.
dpkg-deb -f "$deb" Depends | grep -q 'libc6'
dpkg-deb -f "$deb" Homepage | grep -qx 'https://vexocertifier.org'
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 5 ]

# apt would install it here: every dependency is known and satisfiable.
apt-get --simulate install "$deb" > "$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; exit 1; }
grep -q '^Conf vexo-certifier ' "$work/apt.log"

root=$work/root
dpkg-deb -x "$deb" "$root"
zcat "$root/usr/share/doc/vexo-certifier/changelog.gz" | head -1 | grep -qF "vexo-certifier ($version)"
for size in 16 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png" | grep -q "PNG image data, $size x $size,"
done

# The installed programs answer without a display.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/vexocert" --version)" = "vexocert $version" ]
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/vexo-certifier" --version)" = "vexo-certifier $version" ]
# The commands of the private modules load them from the package's folder, and draw without a
# display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/vexocert" qr --out "$work/code.png" \
  "$(printf '%064d' 0)" > /dev/null
file "$work/code.png" | grep -q 'PNG image data'
XDG_CONFIG_HOME=$work/config "$root/usr/bin/vexocert" trust list > /dev/null
# `man vexocert` finds the installed page through the man path.
MANPATH=$root/usr/share/man LC_ALL=C.UTF-8 man -P cat vexocert 2> /dev/null | grep -q 'verify-archive'
MANPATH=$root/usr/share/man LC_ALL=C.UTF-8 man -P cat vexo-certifier 2> /dev/null | grep -q -- '--screenshot'

# The desktop entry starts the installed window, which shows the home screen.
entry=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$entry"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$root/usr/bin/$command" ]
# The window keeps its trace to itself unless -v asks for it.
start_window() {
  HOME=$work/home XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen \
    timeout 120 "$root/usr/bin/$command" --documents "$work/documents" --screenshot "$work/window.png" "$@"
}
start_window 2> "$work/quiet.txt"
file "$work/window.png" | grep -q 'PNG image data'
start_window -v 2> "$work/verbose.txt"
grep -q 'Initializing ContentProvider' "$work/verbose.txt"
if grep -q 'Initializing ContentProvider' "$work/quiet.txt"; then
  echo "the window prints its trace without -v:" >&2
  cat "$work/quiet.txt" >&2
  exit 1
fi
echo "package $version ok"
