#!/usr/bin/env bash
# The main job on the bundled sample: copies the sample program folder and
# simulator folder to a scratch folder and converts there, so the work tree
# stays clean and every run starts alike.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh default
scratch="$(mktemp -d "${TMPDIR:-/tmp}/kvtdb-sample.XXXXXX")"
cp -r examples/home examples/fs9 "$scratch/"
kvtdb=build/default/src/cli/kvtdb
"$kvtdb" --home "$scratch/home" airports --fs-path "$scratch/fs9"
if [ -d "$scratch/home/Dafif" ]; then
  "$kvtdb" --home "$scratch/home" dafif
fi
echo
echo "Databases written to $scratch/home/Database:"
ls -l "$scratch/home/Database"
echo "Run logs: $scratch/home/KVTDBMGR_Airport.LOG $scratch/home/KVTDBMGR_Dafif.LOG"
