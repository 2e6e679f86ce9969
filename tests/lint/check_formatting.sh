#!/usr/bin/env bash
# Fails when a C or C++ source differs from what the project's .clang-format makes of it, naming
# each file and the first differences; the fix is `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "$0")/../.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.c' '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench fuzz -name '*.c' -o -name '*.cpp' -o -name '*.h')
fi
unformatted=0
for file in "${files[@]}"; do
  [ -f "$file" ] || continue
  if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file"
    clang-format "$file" | diff -u "$file" - | sed -n '3,12p'
    unformatted=$((unformatted + 1))
  fi
done
[ "$unformatted" -eq 0 ] || { echo "$unformatted file(s) differ from .clang-format"; exit 1; }
