#!/usr/bin/env bash
# Makes the README's pictures with a build's grovewarden, by the commands
# the README gives, into OUT (under a virtual X server), and compares each
# with the picture of the same name in REFERENCE: the mean absolute
# difference of the colour channels (0 to 255) and the share of pixels that
# differ.
#
#   tools/compare_screenshots.sh [BUILD_DIR] [OUT] [REFERENCE]
#
# BUILD_DIR defaults to build/test, OUT to a temporary folder, REFERENCE to
# docs (the README's own pictures); the OUT of another build compares two
# builds. Pictures
# taken after some seconds of real time (the title's, the rituals') depend
# a little on the machine's pace.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
out=${2:-$(mktemp -d)}
reference=${3:-docs}
mkdir -p "$out"
game=$(realpath "$build/grovewarden")

shot() {  # NAME ARGS...
  local name=$1
  shift
  local data
  data=$(mktemp -d)
  xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --data-dir "$data" \
    --screenshot "$out/$name.png" "$@" >/dev/null 2>&1 || echo "$name: the screenshot failed" >&2
  rm -rf "$data"
}

shot title --after 3.5
shot intro --after 1 --script docs/intro.script
shot game --scene 2 --after 6 --script docs/game.script
shot battle --scene 2 --seed 1 --after 0.05 --script docs/battle.script
for name in equipment shop comparison settings relics reseed achievements tutorial_gravestone \
  tutorial_shop; do
  shot "$name" --scene 2 --after 0.05 --script "docs/$name.script"
done
shot rituals --scene 2 --after 3.5 --script docs/rituals.script
shot statistics --scene 2 --seed 1 --after 0.05 --script docs/statistics.script

for picture in "$out"/*.png; do
  name=$(basename "$picture")
  printf '%-24s %s\n' "$name" "$(tools/png_difference.py "$reference/$name" "$picture")"
done
