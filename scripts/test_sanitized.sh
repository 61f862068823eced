#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test: first
# suite by suite (ctest), then each test program whole in one process, where what a test leaves behind meets every
# later one. A sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build_sanitized.sh
source scripts/sanitizer_options.sh
ctest --preset sanitize -j"$(nproc)"

pids=()
programs=()
for program in build-sanitize/tests/velnor_core_tests build-sanitize/tests/velnor_widget_tests build-sanitize/tests/velnor_ui_tests; do
  QT_QPA_PLATFORM=offscreen "$program" --gtest_brief=1 >"$program.log" 2>&1 &
  pids+=("$!")
  programs+=("$program")
done
failed=0
for index in "${!pids[@]}"; do
  if wait "${pids[$index]}"; then
    echo "whole run of $(basename "${programs[$index]}"): passed"
  else
    echo "whole run of $(basename "${programs[$index]}"): FAILED"
    tail -n 60 "${programs[$index]}.log"
    failed=1
  fi
done
exit "$failed"
