#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test: the
# built program on a real X server (ctest's desktop entries), then each test program whole in one process, where what
# a test leaves behind meets every later one. A sanitizer report fails the run. (The normal build runs the same
# tests suite by suite; here each runs once, in the whole run.)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build_sanitized.sh
source scripts/sanitizer_options.sh
ctest --preset sanitize -L desktop -j"$(nproc)"

pids=()
programs=()
for program in build-sanitize/tests/velnor_core_tests build-sanitize/tests/velnor_widget_tests build-sanitize/tests/velnor_ui_tests; do
  QT_QPA_PLATFORM=offscreen "$program" --gtest_brief=1 >"$program.log" 2>&1 &
  pids+=("$!")
  programs+=("$program")
done
# Now and then the leak checker's own tracer crashes at the end of a run whose tests all passed ("LeakSanitizer has
# encountered a fatal error", no leak reported): that run is made once more, so that only a test or a report fails.
tracer_crashed() {
  grep -q 'LeakSanitizer has encountered a fatal error' "$1" && grep -q '^\[  PASSED  \]' "$1" &&
    ! grep -q 'ERROR: LeakSanitizer: detected memory leaks\|ERROR: AddressSanitizer\|runtime error' "$1"
}
failed=0
for index in "${!pids[@]}"; do
  program="${programs[$index]}"
  status=0
  wait "${pids[$index]}" || status=$?
  if [ "$status" -ne 0 ] && tracer_crashed "$program.log"; then
    echo "whole run of $(basename "$program"): the leak checker's tracer crashed after every test passed; once more"
    cp "$program.log" "$program.tracer-crash.log"
    status=0
    QT_QPA_PLATFORM=offscreen "$program" --gtest_brief=1 >"$program.log" 2>&1 || status=$?
  fi
  if [ "$status" -eq 0 ]; then
    echo "whole run of $(basename "$program"): passed"
  else
    echo "whole run of $(basename "$program"): FAILED"
    tail -n 60 "$program.log"
    failed=1
  fi
done
exit "$failed"
