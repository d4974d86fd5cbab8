#!/usr/bin/env bash
# Formats the C++ lines changed since REVISION (default: HEAD, that is the uncommitted
# changes) with .clang-format (clang-format 14). Only changed lines are touched, so the
# hand-aligned tables of the code keep their columns. With --check it changes nothing and
# fails when a changed line is not formatted.
# Usage: scripts/format.sh [--check] [REVISION]
set -euo pipefail
cd "$(dirname "$0")/.."
formatter="$(command -v git-clang-format-14 || command -v git-clang-format || true)"
if [ -z "$formatter" ]; then
  echo "git-clang-format is missing (apt-get install clang-format-14)" >&2
  exit 2
fi
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
revision="${1:-HEAD}"
binary="$(command -v clang-format-14 || command -v clang-format)"
if [ "$check" -eq 1 ]; then
  output="$("$formatter" --binary "$binary" --diff "$revision" -- '*.cpp' '*.h' '*.c')"
  case "$output" in
    "no modified files to format" | "clang-format did not modify any files" | "") exit 0 ;;
    *) echo "$output"; exit 1 ;;
  esac
fi
"$formatter" --binary "$binary" "$revision" -- '*.cpp' '*.h' '*.c'
