#!/usr/bin/env bash
# Peak memory (maximum resident set) of the window once it lists a store of many certificates,
# against the same window over an empty store in the same run; prints the difference per
# certificate (target: 1.2 KB). Runs offscreen; settings go to a private folder.
#
#   [FIRST_START=1] bench/bench_window_memory.sh [BUILD_DIR] [CERTIFICATES]
set -euo pipefail

build=${1:-"$(dirname "$0")/../build"}
count=${2:-100000}
source "$(dirname "$0")/window_stores.sh"

# Peak resident KiB of one start that quits once the certificates are listed.
peak_kib() {
  XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen python3 -c '
import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$app" --documents "$1" --screenshot "$work/shot.png"
}

# A store the application writes keeps its hash index current; the generator writes none, and the
# first start that finds it missing rebuilds it. One listing writes it first, so the window opens the
# store as it usually finds it; FIRST_START=1 measures the start that rebuilds it.
[ "${FIRST_START:-0}" = 1 ] || "$build/bin/vexocert" --documents "$work/full" -q list >/dev/null
empty=$(peak_kib "$work/empty")
full=$(peak_kib "$work/full")
awk -v e="$empty" -v f="$full" -v n="$count" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
  printf "peak RSS: empty store %.1f MB, %d certificates %.1f MB\n", e / 1024, n, f / 1024
  printf "beyond the empty store: %.2f KB per certificate (target 1.2); load average %s\n", (f - e) * 1.024 / n, load }'
