#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and returns its status.
# Xvfb chooses a free display number itself and reports it once it accepts
# connections (-displayfd), so two runs started at the same moment, from two
# test runs on one machine, never pick the same number or connect before the
# server is up, as guessing a number from the lock files can.
set -euo pipefail

scratch=$(mktemp -d)
xvfb=""
finish() {
  if [[ -n "$xvfb" ]]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
  2>"$scratch/xvfb.log" &
xvfb=$!

# A loaded machine can take a while to start the server: allow a minute.
for ((tenths = 0; tenths < 600; ++tenths)); do
  [[ -s "$scratch/display" ]] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "with-display.sh: Xvfb stopped before it showed a display:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ ! -s "$scratch/display" ]]; then
  echo "with-display.sh: Xvfb showed no display within a minute" >&2
  exit 1
fi

status=0
DISPLAY=":$(head -n 1 "$scratch/display")" "$@" || status=$?
exit "$status"
