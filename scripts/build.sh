#!/usr/bin/env bash
# Configures and builds the program and its tests in ./build (the "dev" preset of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build --preset dev -j"${JOBS:-$(nproc)}"
