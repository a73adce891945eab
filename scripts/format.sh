#!/usr/bin/env bash
# Formats every C++ source of the project in the pinned style (.clang-format; the clang-format
# of scripts/debian-packages.txt), or with --check only names what differs from it and fails:
# scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
# The include check's fixtures are written wrong on purpose.
mapfile -d '' files < <(find engine src app tests tools bench \( -name '*.cpp' -o -name '*.h' \) \
  -not -path 'tests/scripts/include_check/*' -print0 | sort -z)
if [ "${1:-}" = --check ]; then
  clang-format --dry-run -Werror "${files[@]}" || {
    echo "not in the pinned style: run scripts/format.sh ($(clang-format --version))" >&2
    exit 1
  }
else
  clang-format -i "${files[@]}"
fi
