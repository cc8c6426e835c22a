#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the bundled data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DFUMORA_BUILD_TESTS=OFF
cmake --build "$root/build"
exec "$root/build/bin/fumora" "$@"
