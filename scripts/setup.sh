#!/usr/bin/env bash
# Installs the Debian packages the project needs (only the missing ones) and builds one
# configuration: scripts/setup.sh release|asan [TARGET...] (every target when none is named).
# Prints the build folder on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < scripts/debian-packages.txt
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "installing: ${missing[*]}" >&2
  $sudo apt-get update >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" >&2
fi

config="${1:-release}"
targets=("${@:2}")
case "$config" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  # The test build leaves out the benchmarks and the tool programs: no test runs them.
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug -DVANTARO_SANITIZE=ON -DVANTARO_BENCH=OFF -DVANTARO_TOOLS=OFF) ;;
  *) echo "unknown configuration: $config (release or asan)" >&2; exit 2 ;;
esac
build="build/$config"
cmake -S . -B "$build" -G Ninja "${flags[@]}" >&2
jobs="${VANTARO_BUILD_JOBS:-$(nproc)}"
if ((${#targets[@]})); then
  cmake --build "$build" -j "$jobs" --target "${targets[@]}" >&2
else
  cmake --build "$build" -j "$jobs" >&2
fi
echo "$build"
