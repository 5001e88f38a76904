#!/bin/sh
# Plays the pacing profiles for seeds 1 to 3 and prints the table of goals.
#   tools/pacing.sh [BINARY] [OUT] [DAYS]
# BINARY defaults to build/test/grovewarden, OUT to /tmp/pacing, DAYS (the
# engaged and casual month) to 30. The runs of one seed go side by side, one
# core each; expect the whole to take about as long as the month of one seed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/test/grovewarden}
out=${2:-/tmp/pacing}
days=${3:-30}
week=$(( days < 7 ? days : 7 ))
mkdir -p "$out"
for seed in 1 2 3; do
  "$bin" simulate --quiet --seed "$seed" --player engaged --days "$days" --out "$out/engaged-s$seed" &
  "$bin" simulate --quiet --seed "$seed" --player casual --days "$days" --out "$out/casual-s$seed" &
  "$bin" simulate --quiet --seed "$seed" --player engaged --ads off --days "$week" --out "$out/noads-s$seed" &
  "$bin" simulate --quiet --seed "$seed" --player engaged --strategy rituals --days 1 --out "$out/rituals-s$seed" &
  "$bin" simulate --quiet --seed "$seed" --player engaged --strategy gear --days 1 --out "$out/gear-s$seed" &
  wait
done
python3 "$here/pacing.py" "$out"
