#!/usr/bin/env bash
# Installs the Debian packages the project needs (only the missing ones) and builds one
# configuration: scripts/setup.sh release|asan. Prints the build folder on its last line.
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
case "$config" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  # The test build leaves out the benchmarks and the tool programs: no test runs them.
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug -DVANTARO_SANITIZE=ON -DVANTARO_BENCH=OFF -DVANTARO_TOOLS=OFF) ;;
  *) echo "unknown configuration: $config (release or asan)" >&2; exit 2 ;;
esac
build="build/$config"
cmake -S . -B "$build" -G Ninja "${flags[@]}" >&2
cmake --build "$build" -j "$(nproc)" >&2
echo "$build"
