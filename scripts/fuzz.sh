#!/usr/bin/env bash
# Builds the libFuzzer targets (tools/fuzz/*_fuzz.cpp) with clang, the engine and the game
# instrumented for coverage, and runs each for SECONDS (default 60), at most FUZZ_JOBS
# (default 3) at a time. Prints each target's executions and findings, and exits 1 when any
# target found something. Installs clang and its runtime libraries when they are missing.
#
#   scripts/fuzz.sh            # a minute each
#   scripts/fuzz.sh 600        # ten minutes each
#   FUZZ_TARGETS="template remote_values" scripts/fuzz.sh 120
#
# Each target starts from its seeds in tools/fuzz/corpus/<name>/ and keeps what it learns in
# build/fuzz/corpus/<name>/; what it finds (crash-*, leak-*, timeout-*, oom-*) goes to
# build/fuzz/findings/<name>/, and its log to build/fuzz/logs/<name>.log. A finding becomes a
# row of the unit test of the code it broke.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
jobs="${FUZZ_JOBS:-3}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: SECONDS must be a whole number ≥ 1, got '$seconds'" >&2
  exit 2
fi

needed=()
command -v clang++ >/dev/null || needed+=(clang)
compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null ||
  needed+=(libclang-rt-dev)
if ((${#needed[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "installing: ${needed[*]}" >&2
  $sudo apt-get update >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${needed[@]}" >&2
fi

build=build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTARO_SANITIZE=ON -DVANTARO_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  "${launcher[@]}" >&2

all=()
for source in tools/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  all+=("$name")
done
read -r -a targets <<<"${FUZZ_TARGETS:-${all[*]}}"
binaries=()
for name in "${targets[@]}"; do binaries+=("vantaro_${name}_fuzz"); done
cmake --build "$build" -j "${BUILD_JOBS:-6}" --target "${binaries[@]}" >&2

mkdir -p "$build/logs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run() {
  local name=$1
  local corpus="$build/corpus/$name" findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  local dict=()
  [ -f "tools/fuzz/$name.dict" ] && dict=(-dict="tools/fuzz/$name.dict")
  # A target stops at its first finding; each input may take 10 s.
  "$build/vantaro_${name}_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" \
    "$corpus" "tools/fuzz/corpus/$name" >"$build/logs/$name.log" 2>&1 || true
}
running=0
for name in "${targets[@]}"; do
  run "$name" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

found=0
printf '%-16s %14s %10s  %s\n' target executions findings log
for name in "${targets[@]}"; do
  log="$build/logs/$name.log"
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -n 1 || true)
  # A run that stopped at a finding prints no final stats: its last progress line counts.
  [ -n "$executions" ] || executions=$(grep -o '^#[0-9]*' "$log" | tr -d '#' | tail -n 1 || true)
  findings=$(find "$build/findings/$name" -type f | wc -l)
  [ -n "$executions" ] || executions="?"
  printf '%-16s %14s %10s  %s\n' "$name" "$executions" "$findings" "$log"
  if ((findings > 0)) || [ "$executions" = "?" ]; then found=1; fi
done
exit "$found"
