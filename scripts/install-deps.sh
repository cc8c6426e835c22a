#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (run as root).
# With --fuzz also the compiler the fuzz targets need (scripts/fuzz.sh), which the
# ordinary build and tests do without.
set -euo pipefail
pkgs=(cmake ninja-build g++ ccache pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
      libgtest-dev libgmock-dev libbenchmark-dev clang-format libssl-dev openssl
      fonts-liberation2 fonts-dejavu-core poppler-utils qt6-translations-l10n
      dpkg-dev lintian desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl)
if [ "${1:-}" = "--fuzz" ]; then pkgs+=(clang-14 libclang-rt-14-dev); fi
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
fi
