#!/bin/sh
# The real window on a virtual X display, opened with a certificate archive on its command line,
# must show the archive's check page; a second start handing it a CSV file must bring up the
# batch screen. The window tells the page on top through its "vexo.window" trace; a picture of
# the display is saved at each step (into OUT_DIR) to be looked at.
#   check_open_with_window.sh VEXO_CERTIFIER ARCHIVE OUT_DIR   (run under xvfb-run)
set -eu
bin=$1
archive=$2
shots=$3
work=$(mktemp -d)
window=
cleanup() {
    if [ -n "$window" ]; then
        kill "$window" 2>/dev/null || true
        wait "$window" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="vexo.window.info=true" LC_ALL=C.UTF-8

# Waits up to 30 s for the window's trace to name that page as the last one shown.
shows() {
    i=0
    while [ $i -lt 300 ]; do
        [ "$(grep '^Page shown: ' "$work/window.log" | tail -n 1)" = "Page shown: $1" ] && return 0
        kill -0 "$window" 2>/dev/null || { echo "the window has quit" >&2; return 1; }
        sleep 0.1
        i=$((i + 1))
    done
    echo "the window did not show $1; its trace:" >&2
    cat "$work/window.log" >&2
    return 1
}

"$bin" --documents "$work/docs" "$archive" 2>"$work/window.log" &
window=$!
shows archiveCheckScreen
sleep 2 # the push transition and the check itself
import -window root "$shots/cold-start-archive.png"

printf 'type,recipient,issuer,description,date\ndegree,Ayşe Yılmaz,Ankara Üniversitesi,BSc,2024-06-15\n' >"$work/rows.csv"
"$bin" --documents "$work/docs" "$work/rows.csv" 2>"$work/second.log" || {
    echo "the second start failed:" >&2
    cat "$work/second.log" >&2
    exit 1
}
kill -0 "$window"
shows batchScreen
sleep 2
import -window root "$shots/handed-csv.png"
echo "pages shown as asked; pictures in $shots"
