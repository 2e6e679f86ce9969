#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the window.
# Extra arguments go to the application (for example --documents DIR).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
exec build/bin/vexo-certifier "$@"
