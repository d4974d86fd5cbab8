#!/usr/bin/env bash
# Fails when any C++ file of the tree differs from .clang-format (clang-format 14). Tables laid
# out by hand sit between "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
binary="$(command -v clang-format-14 || true)"
if [ -z "$binary" ]; then
  echo "clang-format-14 is missing (bash scripts/install-deps.sh installs it)" >&2
  exit 2
fi
git ls-files -z -- '*.cpp' '*.h' '*.c' | xargs -0 "$binary" --dry-run --Werror
echo "Every C++ file is formatted."
