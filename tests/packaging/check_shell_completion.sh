#!/usr/bin/env bash
# Drives the bash completion of vexocert as bash-completion does on Tab (COMP_WORDS, COMP_CWORD)
# against the built program: commands, options, option values, the ids of the store the line
# names, and file names with the extension the command reads. The zsh completion is run with
# the completion system's helpers standing in, for what it hands them.
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
vexocert=$build_dir/bin/vexocert

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/files/folder"
ln -s "$vexocert" "$work/bin/vexocert"
touch "$work/files/jane.pcontent" "$work/files/list.csv" "$work/files/data.json" "$work/files/page.pdf" \
  "$work/files/notes.txt"

# Two certificates in a store of their own; the ids are what `list` prints first.
printf '%s' '{"type":"degree","recipient":"Jane Doe","issuer":"Example University","description":"BSc","date":"2024-06-15"}' \
  > "$work/jane.json"
printf '%s' '{"type":"honor","recipient":"Ali Can","issuer":"Example University","description":"Honours","date":"2024-06-16"}' \
  > "$work/ali.json"
for data in jane ali; do
  "$vexocert" --documents "$work/store" create --data "$work/$data.json" > /dev/null
done
ids=$("$vexocert" --documents "$work/store" list | cut -f1 | LC_ALL=C sort | tr '\n' ' ')

# bash_line LINE: the candidates bash offers for the last word of LINE, sorted, on one line.
bash_line() {
  (cd "$work/files" && HOME=$work/home PATH="$work/bin:$PATH" bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    read -ra COMP_WORDS <<< "$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$2
    COMP_POINT=${#COMP_LINE}
    _vexocert vexocert "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | tr "\n" " "
  ' bash "$source_dir/packaging/completion/vexocert.bash" "$1")
}

failures=0
# expect COMPLETER LINE EXPECTED: what COMPLETER offers for LINE is exactly EXPECTED.
expect() {
  local got
  got=$("$1" "$2")
  if [ "$got" != "$3" ]; then
    echo "$1 '$2': expected '$3', got '$got'" >&2
    failures=$((failures + 1))
  fi
}
# expect_some COMPLETER LINE WORD...: every WORD is among what COMPLETER offers for LINE.
expect_some() {
  local completer=$1 line=$2 got word
  shift 2
  got=" $("$completer" "$line")"
  for word in "$@"; do
    if [[ $got != *" $word "* ]]; then
      echo "$completer '$line': '$word' missing from '$got'" >&2
      failures=$((failures + 1))
    fi
  done
}

expect_some bash_line 'vexocert ' hash list show verify export import verify-archive delete batch qr pdf settings
expect bash_line 'vexocert verify' 'verify verify-archive '
expect bash_line 'vexocert --doc' '--documents '
expect_some bash_line 'vexocert -' --documents --verbose --quiet --version --help
expect bash_line 'vexocert list --s' '--search --sort '
expect bash_line 'vexocert list --sort ' 'certificate-id created date name recipient '
expect bash_line 'vexocert list --sort=na' 'name '
expect bash_line 'vexocert qr ab --mode ' 'hash register verify '
expect bash_line 'vexocert pdf --lang ' 'ar en tr '
for command in show verify export delete qr pdf export-csv; do
  expect bash_line "vexocert --documents $work/store $command " "$ids"
done
expect bash_line "vexocert --documents=$work/store show " "$ids"
expect bash_line "vexocert -v --documents $work/store -q show " "$ids"
expect bash_line 'vexocert import ' 'folder jane.pcontent '
expect bash_line 'vexocert verify-archive --json ' 'folder jane.pcontent '
expect bash_line 'vexocert batch ' 'folder list.csv '
expect bash_line 'vexocert create --data ' 'data.json folder '
expect bash_line 'vexocert pdf --all --out ' 'folder page.pdf '
expect bash_line 'vexocert export-csv --out ' 'folder list.csv '
expect bash_line 'vexocert --documents ' 'folder '


# zsh_line LINE: what the zsh completion hands the completion system for the last word of LINE.
# Sourced like the completion system autoloads it, the file completes the words it is given.
zsh_line() {
  (cd "$work/files" && HOME=$work/home PATH="$work/bin:$PATH" zsh -f -c '
    _call_program() { shift; "$@"; }
    _describe() { print -rl -- "${(@P)4}"; }
    _values() { shift; print -rl -- "$@"; }
    _files() { print -r -- "files $*"; }
    _directories() { print -r -- directories; }
    _message() { print -r -- "message $*"; }
    words=(${(z)2})
    [[ $2 == *" " ]] && words+=("")
    CURRENT=${#words}
    PREFIX=$words[CURRENT]
    source "$1"
  ' zsh "$source_dir/packaging/completion/_vexocert" "$1" | LC_ALL=C sort | tr '\n' ' ')
}
described_ids=$("$vexocert" --documents "$work/store" list | awk -F '\t' '{ print $1 ":" $3 }' | LC_ALL=C sort | tr '\n' ' ')
expect zsh_line "vexocert --documents $work/store show " "$described_ids"
expect zsh_line "vexocert -v --documents $work/store pdf --all " "$described_ids"
expect zsh_line 'vexocert list --sort ' 'certificate-id created date name recipient '
expect zsh_line 'vexocert import ' "files -g *.pcontent(-.) "
expect zsh_line 'vexocert qr x --out ' "files -g *.png(-.) "
expect zsh_line 'vexocert --documents ' 'directories '
expect_some zsh_line 'vexocert ' 'list:Load and verify the store, then list its certificates' \
  'verify-archive:Check a .pcontent archive without importing it'
expect_some zsh_line 'vexocert list --s' '--json:Print a JSON array of the metadata objects instead.' \
  '--reverse:Reverse the order (with no --sort: oldest created first).' '-h:Show this help.' '--help:Show this help.'
expect_some zsh_line 'vexocert -' '-v:Print the trace lines on stderr' '--verbose:Print the trace lines on stderr' \
  '--documents:Use DIR instead of the documents directory (store in DIR/pcontent)'

[ "$failures" -eq 0 ] || exit 1
echo "shell completion ok"
