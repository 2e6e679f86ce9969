#!/usr/bin/env bash
# The man pages render without a complaint from man, and vexocert(1) names every command and
# every option that the built program's --help gives, so the page cannot lag behind it.
set -euo pipefail
build_dir=$1
vexocert=$build_dir/bin/vexocert
man_dir=$build_dir/packaging/man

render() { LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -l "$1"; }

for page in vexocert vexo-certifier; do
  complaints=$(render "$man_dir/$page.1.gz" 2>&1 > /dev/null)
  if [ -n "$complaints" ]; then
    echo "man reports for $page(1):" >&2
    echo "$complaints" >&2
    exit 1
  fi
done

page=$(render "$man_dir/vexocert.1.gz" 2> /dev/null)
for section in SYNOPSIS DESCRIPTION COMMANDS 'EXIT STATUS' FILES ENVIRONMENT EXAMPLES 'SEE ALSO'; do
  grep -qx "$section" <<< "$page" || { echo "vexocert(1) has no $section section" >&2; exit 1; }
done

commands=$("$vexocert" --help | awk '/^Commands:$/ { l = 1; next } /^$/ { l = 0 } l && /^  [^ ]/ { print $1 }')
[ "$(wc -w <<< "$commands")" -ge 15 ]
missing=()
for command in $commands; do
  grep -q "^   vexocert $command \[options\]" <<< "$page" || missing+=("command $command")
  for option in $("$vexocert" "$command" --help | grep -oE '^  (-[a-zA-Z], )?--[a-z][a-z0-9-]*' | grep -oE -- '--[a-z0-9-]+'); do
    [ "$option" = --help ] && continue
    # Each option of the command is listed in the command's own subsection.
    awk -v start="   vexocert $command [" '
      index($0, start) == 1 { inside = 1; next }
      /^   vexocert / { inside = 0 }
      /^[A-Z]/ { inside = 0 }
      inside' <<< "$page" | grep -qE -- "(^|[ ,])$option( |,|$)" || missing+=("$command $option")
  done
done
for option in --documents --verbose --quiet --version; do
  grep -qE -- "^ +(-[a-z], )?$option" <<< "$page" || missing+=("global $option")
done
if [ ${#missing[@]} -gt 0 ]; then
  printf 'vexocert(1) lacks %s\n' "${missing[@]}" >&2
  exit 1
fi

window=$(render "$man_dir/vexo-certifier.1.gz" 2> /dev/null)
for option in --help --version --verbose --documents --screenshot --show; do
  grep -qE -- "^ +(-[a-z], )?$option" <<< "$window" || { echo "vexo-certifier(1) lacks $option" >&2; exit 1; }
done
echo "man pages ok: $(wc -w <<< "$commands") commands"
