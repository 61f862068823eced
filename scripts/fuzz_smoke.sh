#!/usr/bin/env bash
# Runs every fuzz target for a while (20 s unless FUZZ_SECONDS says otherwise), all at once, each from its seeds;
# an oracle that fails or a sanitizer report fails the run, and the input is kept in build-sanitize/fuzz-artifacts.
# The mutations start from a fixed seed (FUZZ_SEED), so a run can be repeated.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build_sanitized.sh
source scripts/sanitizer_options.sh
seconds="${FUZZ_SECONDS:-20}"
work=build-sanitize/fuzz-work
artifacts=build-sanitize/fuzz-artifacts
rm -rf "$work"
mkdir -p "$work" "$artifacts"

pids=()
names=()
for seeds in fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  mkdir -p "$work/$name"
  "build-sanitize/fuzz/$name" -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -artifact_prefix="$artifacts/$name-" -print_final_stats=1 "$work/$name" "$seeds" >"$work/$name.log" 2>&1 &
  pids+=("$!")
  names+=("$name")
done

failed=0
for index in "${!pids[@]}"; do
  if wait "${pids[$index]}"; then
    echo "fuzz ${names[$index]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/${names[$index]}.log" | grep -o '[0-9]*$') runs, no fault"
  else
    echo "fuzz ${names[$index]}: FAILED"
    tail -n 40 "$work/${names[$index]}.log"
    failed=1
  fi
done
exit "$failed"
