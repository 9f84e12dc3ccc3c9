#!/usr/bin/env bash
# Installs what the Windows cross build and its tests need on top of
# scripts/deps.sh (only what is missing): the MinGW-w64 compiler, the
# GoogleTest sources to build for Windows, Wine to run the tests, zip.
set -euo pipefail
packages=(g++-mingw-w64-x86-64-posix googletest wine wine64 zip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
