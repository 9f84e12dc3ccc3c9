#!/usr/bin/env bash
# Times kvtdb.exe under Wine against the Linux kvtdb on world-size data made
# by the Linux generators (both builds must exist: scripts/windows.sh and the
# default preset with its benchmarks). Prints one line per update and checks
# that both programs wrote the same databases.
set -euo pipefail
cd "$(dirname "$0")/.."
scale="${1:-1}"
speed=build/default/bench/kvtdb_speed
linux=build/default/src/cli/kvtdb
exe=build/windows/src/cli/kvtdb.exe
export WINEPREFIX="$PWD/build/windows/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work="$(mktemp -d)"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

"$speed" make-sim "$work/sim" "$((150 * scale))" >/dev/null  # files: 150 make the 1x world
for side in linux wine; do
  "$speed" make-dafif "$work/$side" "$scale" >/dev/null
done
# The Wine server and services start outside the timing and stay up.
wineserver -p </dev/null >/dev/null 2>&1
wine "$exe" --version >/dev/null

seconds() { local start end; start=$(date +%s.%N); "$@" >/dev/null; end=$(date +%s.%N); awk "BEGIN{print $end - $start}"; }
for update in airports dafif; do
  args=(airports --fs-path "$work/sim")
  [ "$update" = dafif ] && args=(dafif)
  l=$(seconds "$linux" --home "$work/linux" -q "${args[@]}")
  w=$(seconds wine "$exe" --home "$work/wine" -q "${args[@]}")
  printf '%-8s world %sx: Linux %.2f s, Wine %.2f s (%.1fx)\n' "$update" "$scale" "$l" "$w" "$(awk "BEGIN{print $w / $l}")"
done
for db in Airport.kvt vor.kvt; do
  test -s "$work/linux/Database/$db" || { echo "the Linux run wrote no $db"; exit 1; }
done
for f in "$work"/linux/Database/*.kvt; do
  cmp -s "$f" "$work/wine/Database/$(basename "$f")" || { echo "differs: $(basename "$f")"; exit 1; }
done
echo "databases identical: $(ls "$work"/linux/Database/*.kvt | wc -l) files, $(du -sh "$work/linux/Database" | cut -f1)"
