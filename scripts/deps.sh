#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the package check
# need (only what is missing); clang and its runtime build the fuzz targets;
# appstream checks the window's AppStream metadata; GDAL's ogrinfo (gdal-bin)
# checks that GIS tools read the GeoJSON dumps.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libcli11-dev libfmt-dev libcairo2-dev ccache qt6-base-dev libgl1-mesa-dev xvfb xauth
          dpkg-dev file lintian man-db appstream qt6-qpa-plugins clang libclang-rt-14-dev zlib1g-dev gdal-bin)
"$(dirname "$0")/install-missing.sh" "${packages[@]}"
