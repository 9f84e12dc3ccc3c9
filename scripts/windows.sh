#!/usr/bin/env bash
# The Windows build: cross-builds kvtdb.exe and the tests with MinGW-w64,
# runs the tests under Wine and packs build/kvtdb-<version>-win64.zip.
# The Linux kvtdb is built too: a test compares the two programs' databases.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/deps-windows.sh
cmake --preset default >/dev/null
cmake --build --preset default --target kvtdb
scripts/build.sh windows

# One Wine prefix for all the tests of this build, made once.
export WINEPREFIX="$PWD/build/windows/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i
  wineserver -w
fi
ctest --preset windows
wineserver -w

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)"
name="kvtdb-$version-win64"
stage="build/windows/package/$name"
rm -rf "build/windows/package" "build/$name.zip"
mkdir -p "$stage/Database" "$stage/Dafif"
cp build/windows/src/cli/kvtdb.exe examples/home/magvar.swf "$stage/"
cp README.md "$stage/README.md"
[ -f LICENSE ] && cp LICENSE "$stage/"
cp -r examples/fs9 "$stage/fs9"
(cd build/windows/package && zip -qr -X "../../$name.zip" "$name")
echo "build/$name.zip"
