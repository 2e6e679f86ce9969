#!/bin/sh
# Runs the credential-store test binary given as $1 twice: against a real Secret Service (a
# private D-Bus session with a gnome-keyring unlocked for this run, in a throw-away home, so no
# real keyring is touched), and with no session bus to reach. Every step is time-limited.
set -eu
binary=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
export HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
       XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION

timeout -k 5 90 dbus-run-session -- sh -c '
  printf "%s" keyring-test-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec timeout -k 5 60 "$1" --gtest_filter="WithKeyring.*"
' sh "$binary"

DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus" timeout -k 5 60 "$binary" --gtest_filter='WithoutKeyring.*'
