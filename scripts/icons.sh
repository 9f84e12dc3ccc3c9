#!/usr/bin/env bash
# Renders the window's icon into the PNG sizes of the icon theme. Run by hand
# after the SVG changes; the PNGs are committed, so builds need no renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends librsvg2-bin
fi
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" packaging/icons/kvtdbmanager.svg \
    --output "packaging/icons/kvtdbmanager-$size.png"
done
