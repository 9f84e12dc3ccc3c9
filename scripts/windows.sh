#!/usr/bin/env bash
# The Windows build: cross-builds kvtdb.exe, the window kvtdbmanager.exe and
# the tests with MinGW-w64, runs the tests under Wine (the window's on a
# virtual X display) and packs build/kvtdb-<version>-win64.zip.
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
wineserver -k 2>/dev/null || true
# The window's test shows it on a virtual X display of its own, there before
# Wine's services start (they keep the display they started on).
exec {xvfb}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r display <&"$xvfb"
export DISPLAY=":$display"
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i
  wineserver -w
fi
# The server and Wine's own services start here, outside any test, and stay up
# for the whole run: started by a test, they hold its output open, so the test
# lasts until the last one ends.
wineserver -p </dev/null >/dev/null 2>&1
wineboot </dev/null >/dev/null 2>&1
# A failed test runs once more: Wine now and then ends a process at its start,
# without output. The same tests run once only on Linux and under the sanitizers.
ctest --preset windows --repeat until-pass:2

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)"
name="kvtdb-$version-win64"
stage="build/windows/package/$name"
rm -rf "build/windows/package" "build/$name.zip"
mkdir -p "$stage/Database" "$stage/Dafif"
cp build/windows/src/cli/kvtdb.exe build/windows/src/gui/win32/kvtdbmanager.exe examples/home/magvar.swf "$stage/"
cp README.md "$stage/README.md"
[ -f LICENSE ] && cp LICENSE "$stage/"
cp -r examples/fs9 "$stage/fs9"
(cd build/windows/package && zip -qr -X "../../$name.zip" "$name")

# The zip as a user unpacks it: the window starts in that folder, its settings
# naming the sample simulator folder beside it; Enter accepts the folder
# dialog, Alt+A runs the airport update, and the nine databases are the
# Linux kvtdb's.
unzipped="build/windows/unzipped"
rm -rf "$unzipped" && mkdir -p "$unzipped/linux" && (cd "$unzipped" && unzip -q "../../$name.zip")
folder="Z:$(cd "$unzipped/$name" && pwd -P | tr / '\\')"
printf 'URL=https://www.nga.mil/products/digitalaero/index.cfm\r\nFSPATH=%s\\fs9\\\r\n' "$folder" \
  >"$unzipped/$name/kvtdbmanager.ini"
wine build/windows/tests/kvtdbmanager_drive.exe airports "$folder\\kvtdbmanager.exe"
build/default/src/cli/kvtdb --home "$unzipped/linux" --quiet airports --fs-path examples/fs9
for db in Taxi Poly Marker Ils Airport Region State Country City; do
  cmp "$unzipped/linux/Database/$db.kvt" "$unzipped/$name/Database/$db.kvt"
done
rm -rf "$unzipped"
echo "build/$name.zip"
