#!/usr/bin/env bash
# Sets up the machine, builds the program and runs every test (offscreen, in temporary folders).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
