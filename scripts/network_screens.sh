#!/usr/bin/env bash
# Takes pictures of two programs playing each other through a lobby on
# loopback, as a player sees them: on an X screen of its own (Xvfb) under the
# openbox window manager, which stacks and frames the windows as a desktop
# does. Needs Xvfb and openbox (apt-get install openbox).
#   scripts/network_screens.sh <build folder> <picture folder> [WxH]
set -euo pipefail
build="$1"
pictures="$2"
screen="${3:-2560x1200}"
command -v openbox >/dev/null || { echo "openbox is not installed" >&2; exit 1; }
run=$(mktemp -d)
displayfile="$run/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "${wm:-}" "$xvfb" 2>/dev/null || true; rm -rf "$run"; }
trap cleanup EXIT
for _ in $(seq 300); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$displayfile")"
HOME="$run" openbox >/dev/null 2>&1 &
wm=$!
sleep 1
HOME="$run" XDG_CONFIG_HOME="$run/.config" XDG_DATA_HOME="$run/.local/share" QT_QPA_PLATFORM=xcb \
  "$build/bin/tarvelo-network-screens" "$pictures"
