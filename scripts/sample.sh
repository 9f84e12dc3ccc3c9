#!/usr/bin/env bash
# The main job on the bundled sample: installs only what kvtdb needs, builds
# kvtdb alone, copies the sample program folder and simulator folder to a
# scratch folder and converts there, so the work tree stays clean and every
# run starts alike (kvtdb draws PNG previews where libcairo2-dev is installed,
# SVG otherwise). With --window it also builds the window and opens it on
# the converted sample (where a display exists).
set -euo pipefail
cd "$(dirname "$0")/.."
window=0
case "${1:-}" in
  "") ;;
  --window) window=1 ;;
  *) echo "usage: scripts/sample.sh [--window]" >&2; exit 2 ;;
esac
packages=(build-essential cmake ninja-build pkg-config ccache libcli11-dev libfmt-dev zlib1g-dev)
targets=(kvtdb)
if [ "$window" = 1 ]; then
  packages+=(qt6-base-dev libgl1-mesa-dev qt6-qpa-plugins)
  targets+=(kvtdbmanager)
fi
scripts/install-missing.sh "${packages[@]}"
cmake --preset sample -DKVT_BUILD_GUI="$([ "$window" = 1 ] && echo ON || echo OFF)" >/dev/null
cmake --build --preset sample --target "${targets[@]}"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/kvtdb-sample.XXXXXX")"
cp -r examples/home examples/fs9 "$scratch/"
kvtdb=build/sample/src/cli/kvtdb
"$kvtdb" --home "$scratch/home" airports --fs-path "$scratch/fs9"
if [ -d "$scratch/home/Dafif" ]; then
  "$kvtdb" --home "$scratch/home" dafif
fi
echo
echo "Databases written to $scratch/home/Database:"
ls -l "$scratch/home/Database"
echo "Run logs: $scratch/home/KVTDBMGR_Airport.LOG $scratch/home/KVTDBMGR_Dafif.LOG"

if [ "$window" = 1 ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Opening the window on $scratch/home"
    build/sample/src/gui/kvtdbmanager --home "$scratch/home"
  else
    echo "No display: the window is built (build/sample/src/gui/kvtdbmanager); start it with --home $scratch/home"
  fi
fi
