#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
# Only what is missing is installed; safe to run again.
#   tools/install-deps.sh          packages to build and play
#   tools/install-deps.sh --test   also the test and benchmark tools, and
#                                  the browser build's (as --web)
#   tools/install-deps.sh --web    what the browser build (tools/web.sh) and
#                                  its tests need
#   tools/install-deps.sh --fuzz   also clang and its libFuzzer, for the save
#                                  loader's fuzzer (GROVEWARDEN_FUZZ)
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libcli11-dev
  fonts-dejavu-core
  python3-matplotlib  # tools/plot_progress.py, the chart of a simulated run
)
web_packages=(
  emscripten  # the compiler of the browser build
  chromium    # the browser the browser tests drive, headless
  python3-pil # tools/web.sh draws the app's icons from the game's art
)
# The browser tests' runner (playwright-core, from tests/web/package.json);
# a Node.js of one's own that brings its npm is kept.
if ! command -v npm >/dev/null; then web_packages+=(nodejs npm); fi
if [[ "${1:-}" == "--web" ]]; then
  packages+=("${web_packages[@]}")
fi
if [[ "${1:-}" == "--test" ]]; then
  packages+=("${web_packages[@]}")
  # valgrind: the instruction counts of bench/README.md's simulated day
  # clang-format-14: tools/format.sh's pinned formatter, which the tests check
  packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth valgrind
    clang-format-14)
fi
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
