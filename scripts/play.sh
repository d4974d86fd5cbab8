#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
here="$(dirname "$0")"
bash "$here/install-deps.sh"
bash "$here/build.sh"
exec "$here/../build/velmora"
