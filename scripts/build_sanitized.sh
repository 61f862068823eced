#!/usr/bin/env bash
# Configures and builds, with clang, the program, its tests and the fuzz targets in ./build-sanitize, with
# AddressSanitizer and UndefinedBehaviorSanitizer: any report ends the program with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVELNOR_SANITIZE=ON -DVELNOR_FUZZ=ON >/dev/null
cmake --build build-sanitize -j"${JOBS:-$(nproc)}"
