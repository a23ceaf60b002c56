#!/usr/bin/env bash
# Installs what is missing, builds, and starts Filmavo (arguments go to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/apps/filmavo/filmavo "$@"
