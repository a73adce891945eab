#!/usr/bin/env bash
# Builds the game (installing what is missing) and runs it; any arguments go to the game.
# Only the game itself is built (build/release/app/vantaro), not the tests, benchmarks or tools.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(scripts/setup.sh release vantaro | tail -n 1)
exec "$build/app/vantaro" "$@"
