#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pictavo (arguments go to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ ! -x build/apps/pictavo/pictavo ]; then
  echo "Pictavo's main window is not built yet; nothing to start."
  exit 0
fi
exec build/apps/pictavo/pictavo "$@"
