#!/usr/bin/env bash
# Start-up of the window over a store of many certificates against the same start-up over an
# empty store, in the same run: the first frame must not wait for the store, so its time should
# stay near the empty store's while the load itself takes seconds. The list filled is held against
# the command line's load of the same store (`vexocert list`, which loads and verifies every
# certificate). Prints the median of RUNS runs of each and the ratios. Runs offscreen; settings go
# to a private folder.
#
#   bench/bench_window_startup.sh [BUILD_DIR] [CERTIFICATES] [RUNS]
set -euo pipefail

build=${1:-"$(dirname "$0")/../build"}
count=${2:-50000}
runs=${3:-3}
source "$(dirname "$0")/window_stores.sh"

# Prints "FIRST_FRAME_MS LOADED_MS" of one start that quits once the certificates are listed.
start_once() {
  XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="vexo.startup=true" \
    "$app" --documents "$1" --screenshot "$work/shot.png" 2>&1 |
    sed -n -e 's/^First frame after \([0-9]*\) ms.*/\1/p' -e 's/^Certificates loaded after \([0-9]*\) ms.*/\1/p' |
    paste -sd' '
}

# Milliseconds of one command-line listing of the store.
cli_once() {
  local start
  start=$(date +%s%N)
  "$build/bin/vexocert" --documents "$1" -q list >/dev/null
  echo $((($(date +%s%N) - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {
  local frames=() loads=()
  for _ in $(seq "$runs"); do
    read -r frame loaded < <(start_once "$1")
    frames+=("$frame") loads+=("$loaded")
  done
  echo "$(printf '%s\n' "${frames[@]}" | median) $(printf '%s\n' "${loads[@]}" | median)"
}

# One listing first, so that the window and the command line both read a store the page cache holds.
cli_once "$work/full" >/dev/null
read -r empty_frame empty_loaded < <(measure "$work/empty")
read -r full_frame full_loaded < <(measure "$work/full")
cli_loaded=$(for _ in $(seq "$runs"); do cli_once "$work/full"; done | median)
printf '%-28s %10s %14s\n' "store" "first frame" "list filled"
printf '%-28s %8s ms %11s ms\n' "empty" "$empty_frame" "$empty_loaded"
printf '%-28s %8s ms %11s ms\n' "$count certificates" "$full_frame" "$full_loaded"
printf '%-28s %8s    %11s ms\n' "vexocert list, same store" "" "$cli_loaded"
awk -v f="$full_frame" -v e="$empty_frame" -v l="$full_loaded" -v c="$cli_loaded" \
  -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
  printf "first frame, full/empty: %.2fx   (the load runs %.1fx as long as the first frame)\n", f / e, l / f
  printf "list filled / command-line load: %.2fx (target 1.2); load average %s\n", l / c, load }'
