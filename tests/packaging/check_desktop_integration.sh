#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop makes of it: the entry and
# the metainfo validate, and a file named *.pcontent is known as the application's own type.
set -euo pipefail
source_dir=$1
build_dir=$2
packaging=$source_dir/packaging

desktop-file-validate "$packaging/org.vexocertifier.VexoCertifier.desktop"
appstreamcli validate --pedantic --no-net "$packaging/org.vexocertifier.VexoCertifier.metainfo.xml"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" > /dev/null

entry=$prefix/share/applications/org.vexocertifier.VexoCertifier.desktop
grep -qx 'MimeType=application/x-vexo-pcontent;' "$entry"
grep -qx 'Exec=vexo-certifier %F' "$entry"
test -f "$prefix/share/mime/packages/org.vexocertifier.VexoCertifier.xml"
# Shell completion where bash-completion and zsh look, relative to the prefix.
test -f "$prefix/share/bash-completion/completions/vexocert"
test -f "$prefix/share/zsh/vendor-completions/_vexocert"
zsh -n "$prefix/share/zsh/vendor-completions/_vexocert"

# A ZIP under the new name and an empty file: the name decides.
work=$prefix/work
mkdir "$work"
printf 'PK\003\004' > "$work/x.pcontent"
: > "$work/empty.pcontent"
for file in "$work/x.pcontent" "$work/empty.pcontent"; do
  type=$(XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$prefix/home" XDG_CURRENT_DESKTOP= \
    xdg-mime query filetype "$file")
  if [ "$type" != application/x-vexo-pcontent ]; then
    echo "xdg-mime gives '$type' for $file" >&2
    exit 1
  fi
done
echo "desktop integration ok"
