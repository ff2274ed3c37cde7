#!/usr/bin/env bash
# The long runs that the test suite has no time for: the monkey from many seeds, each seed in one of
# the two flows and one of the three ad modes in turn, so that six seeds in a row cover them all.
#
#   tests/robustness/soak.sh BUILD ACTIONS FIRST_SEED SEEDS [PROCESSES]
#
# It prints the failures, each with its seed, flow and ads, and a closing count, and exits non-zero
# when there was one. The logs go to BUILD/soak/.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
[ $# -ge 4 ] || {
  sed -n '5p' "$0" >&2
  exit 2
}
build=$(readlink -f "$1") actions=$2 first=$3 seeds=$4 processes=${5:-4}
logs=$build/soak
mkdir -p "$logs"
for ads in none rewarded all; do echo "{\"ads\": \"$ads\"}" >"$logs/ads-$ads.json"; done
export LSAN_OPTIONS=suppressions=$root/cmake/leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1

run() {
  local seed=$1 flows=(modern classic) modes=(none rewarded all)
  local flow=${flows[seed % 2]} ads=${modes[seed / 2 % 3]}
  local log=$logs/$seed-$flow-$ads.log
  if "$build/bin/patience-lab" monkey --actions "$actions" --seed "$seed" --flow "$flow" \
    --host "$logs/ads-$ads.json" --shot "$logs/$seed.png" >"$log" 2>&1; then
    echo "pass $seed"
  else
    echo "FAIL seed $seed, $flow, ads $ads: $(grep -m1 '^seed' "$log" || tail -n 1 "$log")"
  fi
}
export -f run
export build actions logs

results=$(seq "$first" $((first + seeds - 1)) | xargs -P "$processes" -I{} bash -c 'run {}')
grep FAIL <<<"$results" || true
failed=$(grep -c FAIL <<<"$results" || true)
echo "$((seeds - failed)) passed, $failed failed ($actions actions each, seeds $first to" \
  "$((first + seeds - 1)))"
[ "$failed" -eq 0 ]
