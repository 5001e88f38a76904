#!/usr/bin/env bash
# Installs what is missing, builds the game with its tests and runs them all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" --test
# A layout that differs from .clang-format fails the run before the build.
"$root/tools/format.sh" --check
build="$root/build/test"
# Warnings fail the build here, as they do in CI (which runs this script). The benchmarks are
# built too, and the suite runs each once, briefly, so that one that no longer runs fails it.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGROVEWARDEN_TESTS=ON \
  -DGROVEWARDEN_WERROR=ON -DGROVEWARDEN_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && ctest --output-on-failure -j"$(nproc)")

# The browser build, and its tests in headless Chromium beside the desktop
# program just built (tests/web/README.md).
site=$("$root/tools/web.sh" | tail -n 1)
cd "$root/tests/web"
npm ci --no-audit --no-fund --loglevel=error
GROVEWARDEN_WEB_SITE="$site" GROVEWARDEN_DESKTOP="$build/grovewarden" node --test
