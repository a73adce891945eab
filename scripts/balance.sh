#!/usr/bin/env bash
# Builds the release (installing what is missing) and remakes docs/balance.md: the built-in
# player on levels 1 to 115 of the default order, 10 runs a level, careful (skill 1) and
# careless (skill 0.3). Any arguments go to `vantaro balance` (--jobs N, for one).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(scripts/setup.sh release | tail -n 1)
exec "$build/app/vantaro" balance --from 1 --to 115 --runs 10 --skill 1 --skill 0.3 \
  --markdown docs/balance.md "$@"
