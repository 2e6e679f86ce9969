# Sourced by the window benchmarks: checks the build, then makes an empty store and one of
# $count generated certificates in a private folder removed on exit.
# Expects $build and $count; sets $app, $work (with empty/ and full/ inside).
app="$build/bin/vexo-certifier"
generator="$build/bin/bench_store_load"
for binary in "$app" "$generator"; do
  [ -x "$binary" ] || { echo "no $binary; build it first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/empty" "$work/full"
"$generator" --generate "$work/full" "$count" >/dev/null
