#!/usr/bin/env bash
# Builds the game (installing what is missing) and runs it; any arguments go to the game.
# Only the game itself is built (build/release/app/vantaro), not the tests, benchmarks or tools.
# Unless told otherwise, the local remote configuration serves the studio's live values
# (assets/RemoteConfig/studio.json: the missions on), as a player's phone would receive them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(scripts/setup.sh release vantaro | tail -n 1)
remote=(--remote-config assets/RemoteConfig/studio.json)
for argument in "$@"; do
  case "$argument" in --remote-config | --remote-config=*) remote=() ;; esac
done
exec "$build/app/vantaro" "${remote[@]}" "$@"
