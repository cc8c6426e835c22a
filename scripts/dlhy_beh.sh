#!/usr/bin/env bash
# The long headless run: CYCLES (default 1000) quote open / save / close
# cycles, then the batch generator over ROWS (default 10000) rows; prints the
# peak memory of the first and of the last part of each and fails when it
# grew.
#
#   scripts/dlhy_beh.sh [CYCLES] [ROWS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-test"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFUMORA_WERROR=ON >/dev/null
cmake --build "$build" --target dlhy_beh -j "$(nproc)"
QT_QPA_PLATFORM=offscreen "$build/bin/dlhy_beh" "${1:-1000}" "${2:-10000}"
