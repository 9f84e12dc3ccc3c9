#!/usr/bin/env bash
# Builds the Debian packages, checks them with lintian (errors fail), installs
# them on this machine, converts the sample with the installed kvtdb in a
# scratch program folder, and removes the packages again whatever happened.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh default
rm -rf build/default/package
cpack --config build/default/CPackConfig.cmake
debs=(build/default/package/*.deb)
ls -l "${debs[@]}"
lintian --fail-on error --tag-display-limit 0 "${debs[@]}"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/kvtdb-package.XXXXXX")"
cleanup() {
  $sudo dpkg --purge kvtdbmanager kvtdb >/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# apt resolves the dependencies that dpkg-shlibdeps wrote.
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${debs[@]/#/./}"
/usr/bin/kvtdb --version
if [ -x /usr/bin/kvtdbmanager ]; then
  QT_QPA_PLATFORM=offscreen /usr/bin/kvtdbmanager --version
fi
cp -r examples/home examples/fs9 "$scratch/"
/usr/bin/kvtdb --home "$scratch/home" --quiet airports --fs-path "$scratch/fs9"
/usr/bin/kvtdb --home "$scratch/home" --quiet dafif
for db in Airport.kvt vor.kvt; do
  test -s "$scratch/home/Database/$db" || { echo "the installed kvtdb wrote no $db" >&2; exit 1; }
done
echo "The installed packages converted the sample."
