#!/usr/bin/env bash
# Installs what is missing, builds, and starts Filmavo (arguments go to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ ! -x build/apps/filmavo/filmavo ]; then
  echo "Filmavo's main window is not built yet; nothing to start."
  exit 0
fi
exec build/apps/filmavo/filmavo "$@"
