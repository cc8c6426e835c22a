#!/usr/bin/env bash
# Installs what is missing, builds every test twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs them all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)
# Let clones in other folders share the compiler cache.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFUMORA_WERROR=ON
cmake --build "$root/build-test" -j "$jobs"
(cd "$root/build-test" && ctest --output-on-failure -j "$jobs")

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFUMORA_WERROR=ON \
      -DFUMORA_SANITIZE=address,undefined -DFUMORA_BUILD_BENCHMARKS=OFF
cmake --build "$root/build-asan" -j "$jobs"
# The sweeps of every system at three heights, and the window's layout in
# every state at three scale factors, run in the plain build; under the
# sanitizers they would take most of the run. The package is the plain build's.
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$jobs" \
     -E 'DodaneDataVysky|ZlateZostavy|KazdyStavBezPrekrytiaAOrezania|Balik')
