#!/usr/bin/env bash
# The layout of every C++ file, as .clang-format gives it, with the
# clang-format of Debian 12 (version 14: another version lays out some
# lines otherwise, so the check names it).
#
#   scripts/format.sh           fails, naming the files, where a file differs
#   scripts/format.sh --fix     rewrites them
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-missing.sh clang-format-14
tool=clang-format-14
"$tool" --version | grep -q ' 14\.' || { echo "$tool is not version 14" >&2; exit 2; }
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                                     'fuzz/*.cpp' 'fuzz/*.h')
if [ "${1:-}" = "--fix" ]; then
  "$tool" -i "${files[@]}"
  exit 0
fi
# One run over every file; it names each place that differs.
report="$("$tool" --dry-run "${files[@]}" 2>&1 >/dev/null || true)"
if [ -n "$report" ]; then
  printf 'not laid out as .clang-format says (scripts/format.sh --fix):\n' >&2
  grep -oE '^[^:]+:[0-9]+' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
  exit 1
fi
echo "${#files[@]} files laid out as .clang-format says"
