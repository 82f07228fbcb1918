#!/usr/bin/env bash
# Runs a test on a display of its own: a virtual X server of 1366 × 768 started
# for it and stopped when it ends, so that the window system's own mouse, drag
# and selection run as they do for a learner. Usage: on_screen.sh TEST [ARGS...]
set -euo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "on_screen.sh: Xvfb is not installed (scripts/setup installs it)" >&2
  exit 1
fi
work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The server picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/server.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "on_screen.sh: the X server did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
