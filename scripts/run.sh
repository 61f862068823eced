#!/usr/bin/env bash
# Sets up the machine, builds the program alone (its tests build in scripts/test.sh) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$(nproc)" --target velnor_host_manager
exec "./build/Velnor Host Manager" "$@"
