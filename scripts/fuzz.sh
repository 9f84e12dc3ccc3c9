#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan + UBSan), writes the seeds
# and runs every fuzz target from its seeds and regression inputs
# (fuzz/corpus/<target>/), two at a time. Fails when a target finds a fault;
# the input that showed it is kept under build/fuzz/findings/<target>/.
#
#   scripts/fuzz.sh                      a fixed count of inputs per target from a
#                                        fixed random seed and a fresh corpus: the
#                                        same result on every run (CI)
#   scripts/fuzz.sh --long SECONDS       each target for SECONDS, its corpus kept
#                                        in build/fuzz/corpus/<target>/ between runs
#   scripts/fuzz.sh [--long SECONDS] TARGET...   only these targets
set -euo pipefail
cd "$(dirname "$0")/.."

# Inputs per target in the fixed runs: about 30 s of one core each.
declare -A runs=(
  [bgl]=80000
  [scenery_cfg]=4000
  [settings]=90000
  [udb]=500000
  [dafif_airport]=180000
  [dafif_airspace]=40000
  [dafif_airway]=220000
  [dafif_intersection]=360000
  [dafif_msa]=450000
  [dafif_navaid]=140000
  [xplane_nav]=100000
  [xplane_fix]=60000
  [xplane_awy]=60000
  [xplane_msa]=100000
  [xplane_gzip]=100000
)
order=(bgl scenery_cfg settings udb dafif_airport dafif_airspace dafif_airway dafif_intersection dafif_msa dafif_navaid
       xplane_nav xplane_fix xplane_awy xplane_msa xplane_gzip)

long=""
if [ "${1:-}" = "--long" ]; then
  long="${2:?--long wants a number of seconds}"
  shift 2
fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${order[@]}")
for t in "${targets[@]}"; do
  [ -n "${runs[$t]:-}" ] || { echo "no fuzz target $t (one of: ${order[*]})" >&2; exit 2; }
done

scripts/deps.sh
start=$SECONDS
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
build=build/fuzz
"$build/fuzz/kvt_fuzz_seeds" "$build/seeds" >/dev/null
echo "built in $((SECONDS - start)) s"

# The readers that open a path write each input to a scratch folder below
# TMPDIR: on a memory file system where there is one.
tmp_base="${TMPDIR:-/tmp}"
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then tmp_base=/dev/shm; fi
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A fixed run gives the same result every time only without address space
# randomisation: compared pointers feed the mutations.
fixed_launch=()
if setarch "$(uname -m)" -R true 2>/dev/null; then fixed_launch=(setarch "$(uname -m)" -R); fi

# Runs one target; its output goes to logs/<target>.log, its exit code to
# logs/<target>.rc.
fuzz_one() {
  local t="$1" corpus launch=() options
  local tmp="$tmp_base/kvtdb-fuzz-$t"
  if [ -n "$long" ]; then
    corpus="$build/corpus/$t"
    options=(-max_total_time="$long")
  else
    # A fresh corpus, scratch folder and no rereading of the corpus folder
    # (which goes by the clock): each run starts and goes alike.
    corpus="$build/work/$t"
    rm -rf "$corpus" "$tmp"
    launch=("${fixed_launch[@]}")
    options=(-seed=1 -runs="${runs[$t]}" -reload=0)
  fi
  mkdir -p "$corpus" "$tmp" "$build/findings/$t"
  local inputs=("$corpus" "$build/seeds/$t")
  [ -d "fuzz/corpus/$t" ] && inputs+=("fuzz/corpus/$t")
  local rc=0
  TMPDIR="$tmp" "${launch[@]}" "$build/fuzz/fuzz_$t" "${options[@]}" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$t/" "${inputs[@]}" >"$build/logs/$t.log" 2>&1 || rc=$?
  [ -n "$long" ] || rm -rf "$tmp"
  echo "$rc" >"$build/logs/$t.rc"
}

mkdir -p "$build/logs"
for t in "${targets[@]}"; do rm -f "$build/logs/$t.log" "$build/logs/$t.rc"; done
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge 2 ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$t" &
  running=$((running + 1))
done
wait

failed=()
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  done_line="$(grep -E '^Done [0-9]+ runs' "$log" | tail -1 || true)"
  rc="$(cat "$build/logs/$t.rc")"
  if [ "$rc" = 0 ]; then
    printf '%-20s %s\n' "$t" "${done_line:-done}"
  elif [ "$rc" = 72 ]; then  # libFuzzer's code for a run stopped by a signal
    failed+=("$t")
    printf '%-20s interrupted (%s)\n' "$t" "$log"
  else
    failed+=("$t")
    printf '%-20s FAULT FOUND (%s); input in %s/findings/%s/\n' "$t" "$log" "$build" "$t"
    grep -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' "$log" || true
  fi
done
echo "fuzzing took $((SECONDS - start)) s in all"
if [ ${#failed[@]} -gt 0 ]; then
  echo "faults found by: ${failed[*]}" >&2
  exit 1
fi
