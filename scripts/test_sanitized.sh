#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test; a
# sanitizer report fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build_sanitized.sh
source scripts/sanitizer_options.sh
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
