#!/usr/bin/env bash
# The physics step side by side with the peer engine: the peer's scene in Godot 3 (Debian
# package godot3-server) and the same scene in ours (BM_PeerScene), back to back, three rounds,
# at three sizes (kinematic + dynamic boxes). Prints the peer's and our microseconds per step and
# the ratio (how many times faster ours is), and the same for our own busier lot-like scene
# (BM_FixedStep: 100 kinematic + 20 dynamic boxes, triggers too) against the peer's 100 + 20.
# Only the ratios mean something on a shared machine; absolute times wander with its load.
#
#   bench/peer_physics.sh
#
# VANTARO_PEER_DIR      the peer's folder (default: ../shared/peers/godot-step beside the project,
#                       or ../../shared/peers/godot-step beside a worktree's folder)
# VANTARO_BENCH_BINARY  our benchmark program (default: build/release/vantaro_bench; make it with
#                       cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVANTARO_BENCH=ON
#                       and cmake --build build/release --target vantaro_bench)
# VANTARO_PEER_STEPS    steps per run (default 3000, as our benchmark runs)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
peer="${VANTARO_PEER_DIR:-$root/../shared/peers/godot-step}"
# A worktree sits one folder deeper than the main checkout.
if [[ -z "${VANTARO_PEER_DIR:-}" && ! -f "$peer/bench.gd" ]]; then
  peer="$root/../../shared/peers/godot-step"
fi
bench="${VANTARO_BENCH_BINARY:-$root/build/release/vantaro_bench}"
steps="${VANTARO_PEER_STEPS:-3000}"
sizes=("40 10" "100 20" "200 40")
rounds=3

if [[ ! -f "$peer/bench.gd" ]]; then
  echo "peer scene not found in $peer (set VANTARO_PEER_DIR)" >&2
  exit 2
fi
if ! command -v godot3-server > /dev/null; then
  echo "godot3-server is not installed (Debian package godot3-server)" >&2
  exit 2
fi
if [[ ! -x "$bench" ]]; then
  echo "benchmark program not found: $bench (set VANTARO_BENCH_BINARY)" >&2
  exit 2
fi

# Microseconds per step of the peer at K kinematic and D dynamic boxes.
peer_step() {
  godot3-server --fixed-fps 50 --path "$peer" -s bench.gd --k="$1" --d="$2" --steps="$steps" 2>&1 |
    sed -n 's/.*us_per_step=\([0-9.]*\).*/\1/p' | tail -1
}

# Microseconds per step (the real time of an iteration) of our benchmark matching a filter.
our_step() {
  "$bench" --benchmark_filter="$1" 2>/dev/null |
    awk -v name="$1" '$1 ~ name && $3 == "us" { print $2 } $1 ~ name && $3 == "ms" { print $2 * 1000 }' |
    tail -1
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A ratios
printf '%-6s %-12s %12s %12s %8s\n' round scene "peer us" "ours us" ratio
for round in $(seq 1 "$rounds"); do
  for size in "${sizes[@]}"; do
    read -r k d <<< "$size"
    theirs="$(peer_step "$k" "$d")"
    ours="$(our_step "BM_PeerScene/k:$k/d:$d/")"
    r="$(ratio "$theirs" "$ours")"
    ratios["$k+$d"]+="$r "
    printf '%-6s %-12s %12s %12s %8s\n' "$round" "$k+$d" "$theirs" "$ours" "$r"
    if [[ "$k" == 100 ]]; then
      busier="$(our_step "BM_FixedStep$")"
      r="$(ratio "$theirs" "$busier")"
      ratios["lot vs 100+20"]+="$r "
      printf '%-6s %-12s %12s %12s %8s\n' "$round" "lot/100+20" "$theirs" "$busier" "$r"
    fi
  done
done

echo
echo "median ratio (peer time / our time; above 1 ours is faster):"
for scene in "40+10" "100+20" "200+40" "lot vs 100+20"; do
  # shellcheck disable=SC2086
  printf '  %-14s %s\n' "$scene" "$(median ${ratios[$scene]})"
done
