#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (installing what is missing)
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(scripts/setup.sh asan | tail -n 1)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
