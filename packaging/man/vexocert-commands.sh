#!/usr/bin/env bash
# Writes the COMMANDS section of vexocert(1) for help2man into the file given second: every
# command the program lists, its own --help turned into man markup, so the page documents
# exactly what the build takes.
set -euo pipefail
vexocert=$1
output=$2
here=$(dirname "$0")

commands=$("$vexocert" --help |
    awk '/^Commands:$/ { listing = 1; next } /^$/ { listing = 0 } listing && /^  [^ ]/ { print $1 }')
{
    echo '[COMMANDS]'
    printf '%s\n' 'Every command also takes \fB\-h\fR, \fB\-\-help\fR, which prints its usage and options.'
    for command in $commands; do
        "$vexocert" "$command" --help | awk -f "$here/qt-help-to-man.awk"
    done
} > "$output.new"
mv "$output.new" "$output"
