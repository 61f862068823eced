#!/usr/bin/env bash
# Sets up the machine, builds the program alone (its tests build in scripts/test.sh) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target velnor_host_manager
exec "./build/Velnor Host Manager" "$@"
