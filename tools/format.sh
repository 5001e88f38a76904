#!/usr/bin/env bash
# Formats the C++ sources with the project's .clang-format, using the pinned
# clang-format so that every machine agrees on the layout.
#   tools/format.sh           formats every tracked .cpp and .h file in place
#   tools/format.sh --check   changes nothing; lists the files that differ and
#                             exits 1 if there are any
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The version install-deps.sh installs; another version lays some lines out
# differently, and the check would then fail on code nobody touched.
formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "format.sh: $formatter is not installed; run tools/install-deps.sh --test" >&2
  exit 2
fi

# New files count as soon as they exist, before they are added.
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if [[ "${1:-}" == "--check" ]]; then
  # One run over every file: it reports each place that would change.
  report=$(mktemp)
  trap 'rm -f "$report"' EXIT
  if ! "$formatter" --style=file --dry-run --Werror "${files[@]}" 2>"$report"; then
    grep -oE '^[^ :]+\.(cpp|h):[0-9]+:[0-9]+: error' "$report" | cut -d: -f1 | sort -u |
      sed 's/^/not formatted: /' >&2
    echo "format.sh: these files differ from .clang-format; run tools/format.sh" >&2
    exit 1
  fi
  exit 0
elif [[ $# -gt 0 ]]; then
  echo "format.sh: unknown option '$1' (use --check, or nothing to format)" >&2
  exit 2
fi
"$formatter" --style=file -i "${files[@]}"
