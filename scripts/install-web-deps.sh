#!/usr/bin/env bash
# Installs what the browser edition needs beyond the desktop build's packages, and only what is
# missing: emscripten (Debian's 3.1.6), npm, and for the tests and the benchmark Chromium,
# faketime (the picture test holds the desktop game's clock) and puppeteer-core from the
# committed lock file (it downloads no browser; the tests drive Debian's /usr/bin/chromium).
# Usage: scripts/install-web-deps.sh [--tests]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

packages=(emscripten)
[ "${1:-}" = "--tests" ] && packages+=(chromium faketime)
# npm comes with Node.js from some sources; Debian ships it as a package of its own.
command -v npm >/dev/null || packages+=(npm)

bash scripts/install-missing.sh "${packages[@]}"

if [ "${1:-}" = "--tests" ] && [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
