#!/usr/bin/env bash
# Sets up the machine, builds the program and runs every test (offscreen, in temporary folders), then again in a
# build with the address and undefined-behaviour sanitizers, and runs each fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
ctest --preset dev -j"$(nproc)"
scripts/test_sanitized.sh
scripts/fuzz_smoke.sh
