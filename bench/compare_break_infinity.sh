#!/usr/bin/env bash
# Times break_infinity.js and our LargeNumber on the same 1024 values and prints ns per operation
# side by side, with the ratio (theirs / ours) and whether it meets its goal. Exits 1 when a goal
# is missed.
#   bench/compare_break_infinity.sh [BUILD_DIR]
# BUILD_DIR (default: build-bench in the repository) is configured in Release with the benchmarks
# and the benchmark is built there when missing. break_infinity.js is installed with npm into a
# temporary folder, removed afterwards; npm itself comes from Debian's package when missing.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build-bench}

if ! command -v npm >/dev/null || ! command -v node >/dev/null; then
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends nodejs npm
fi

bench=$build/bench/large_number_bench
if [[ ! -x $bench ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGROVEWARDEN_BENCH=ON >/dev/null
  cmake --build "$build" --target large_number_bench -j"$(nproc)" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Installing break_infinity.js into $work ..." >&2
npm install --prefix "$work" break_infinity.js --no-audit --no-fund --silent >&2

"$bench" --print-values >"$work/values.txt"
echo "Running large_number_bench ..." >&2
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$work/ours.json"
echo "Timing break_infinity.js ..." >&2
node "$here/compare_break_infinity.js" "$work/values.txt" "$work/ours.json" \
  "$work/node_modules/break_infinity.js"
