#!/usr/bin/env bash
# Builds the game (installing what is missing) and runs it; any arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(scripts/setup.sh release | tail -n 1)
exec "$build/app/vantaro" "$@"
