#!/usr/bin/env bash
# Installs what is missing, builds, and starts Muravo into the notification area (arguments go
# to the program: a collection to use or a picture to show).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/apps/muravo/muravo "$@"
