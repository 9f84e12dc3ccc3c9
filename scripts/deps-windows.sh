#!/usr/bin/env bash
# Installs what the Windows cross build and its tests need on top of
# scripts/deps.sh (only what is missing): the MinGW-w64 compiler, the
# GoogleTest sources to build for Windows, zlib for Windows, Wine to run the
# tests, zip, and unzip for the check of the unzipped zip.
set -euo pipefail
packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine wine64 zip unzip)
"$(dirname "$0")/install-missing.sh" "${packages[@]}"
