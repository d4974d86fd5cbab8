#!/usr/bin/env bash
# Builds the browser edition and serves it at http://127.0.0.1:PORT/ (default 8000) until
# stopped with Ctrl+C. Open the address in a browser with WebGL 2 (Chromium, Firefox).
# Usage: scripts/play-web.sh [PORT]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
port="${1:-8000}"
bash "$here/build-web.sh"
echo "Velmora is served at the address below (Ctrl+C stops it)"
exec python3 "$here/serve-web.py" "$here/../build-web/site" "$port"
