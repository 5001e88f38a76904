#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly, with Debian's emscripten) and
# prints the folder of the finished site as its last line.
#   tools/web.sh [OUT]          builds the site in OUT (default build/web)
#   tools/web.sh serve [PORT]   builds it, then serves it on 127.0.0.1:PORT (8000)
# GROVEWARDEN_JOBS sets the number of build jobs (default: every core).
# Box2D comes from Debian's source package, built once for the browser and
# kept in build/web-deps; nothing else is fetched but Debian's packages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

serve=false
port=8000
if [[ "${1:-}" == "serve" ]]; then
  serve=true
  port=${2:-8000}
  out="$root/build/web"
else
  out=${1:-$root/build/web}
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
# Build jobs: every core unless GROVEWARDEN_JOBS says otherwise.
jobs=${GROVEWARDEN_JOBS:-$(nproc)}

"$root/tools/install-deps.sh" --web >&2

# Debian's emscripten finds its JavaScript optimiser's parser (acorn) only
# through NODE_PATH.
for modules in /usr/share/nodejs /usr/lib/nodejs; do
  if [[ -d "$modules/acorn" ]]; then export NODE_PATH="$modules${NODE_PATH:+:$NODE_PATH}"; fi
done

deps="$root/build/web-deps"
box2d_version=2.4.1
box2d_src="$deps/box2d-$box2d_version"
box2d_lib="$deps/box2d-build/bin/libbox2d.a"
if [[ ! -f "$box2d_lib" ]]; then
  mkdir -p "$deps/apt/lists/partial" "$deps/apt/archives/partial"
  if [[ ! -d "$box2d_src" ]]; then
    # Debian's source package, from the archive and release the machine
    # installs from, through apt's options: the machine's own package lists
    # stay as they are.
    read -r mirror suite < <(apt-cache policy |
      awk '/\/main / && /Packages/ && !/security/ && !/updates/ {print $2, $3; exit}')
    if [[ -z "${mirror:-}" ]]; then
      echo "web.sh: no Debian archive among apt's sources to take Box2D's source from" >&2
      exit 1
    fi
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror ${suite%/main} main" \
      >"$deps/apt/sources.list"
    apt_options=(-o "Dir::Etc::SourceList=$deps/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
      -o "Dir::State::Lists=$deps/apt/lists" -o "Dir::Cache::Archives=$deps/apt/archives")
    apt-get "${apt_options[@]}" update -qq >&2
    (cd "$deps" && apt-get "${apt_options[@]}" source --download-only "box2d=$box2d_version-3" >&2)
    tar -xzf "$deps/box2d_$box2d_version.orig.tar.gz" -C "$deps"
  fi
  emcmake cmake -S "$box2d_src" -B "$deps/box2d-build" -DCMAKE_BUILD_TYPE=Release \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF >&2
  cmake --build "$deps/box2d-build" -j"$jobs" >&2
fi

build="$root/build/web-build"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGROVEWARDEN_WERROR=ON \
  -DGROVEWARDEN_WEB_BOX2D="$box2d_src" -DGROVEWARDEN_WEB_BOX2D_LIB="$box2d_lib" >&2
cmake --build "$build" -j"$jobs" >&2

# The site: the page and its files, the program (the content is inside
# grovewarden.data) and the fonts.
cp "$root"/web/* "$out"/
cp "$build"/grovewarden.js "$build"/grovewarden.wasm "$build"/grovewarden.data "$out"/
mkdir -p "$out/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
  "$out/fonts/"

# The app's icons: the grown tree of the game's art on its night sky.
for size in 192 512; do
  /usr/bin/python3 - "$root/content/sprites/tree/tree_7.png" "$out/icon-$size.png" "$size" <<'PY'
import sys
from PIL import Image
tree, out, size = Image.open(sys.argv[1]).convert("RGBA"), sys.argv[2], int(sys.argv[3])
icon = Image.new("RGBA", (size, size), (12, 24, 18, 255))
side = int(size * 0.86)
tree = tree.resize((side, side), Image.LANCZOS)
icon.alpha_composite(tree, ((size - side) // 2, (size - side) // 2))
icon.save(out)
PY
done

if $serve; then
  echo "Serving the game at http://127.0.0.1:$port/ (Ctrl-C stops)" >&2
  echo "http://127.0.0.1:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi
echo "$out"
