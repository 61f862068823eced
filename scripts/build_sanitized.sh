#!/usr/bin/env bash
# Configures and builds, with clang, the program, its tests and the fuzz targets in ./build-sanitize, with
# AddressSanitizer and UndefinedBehaviorSanitizer: any report ends the program with a failure (the "sanitize"
# preset of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"${JOBS:-$(nproc)}"
