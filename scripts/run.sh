#!/usr/bin/env bash
# Installs what is missing, builds Velkin (release with debug info) and starts it in a window.
# Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target velkin velkin-scan
exec build/linux/host/linux/velkin "$@"
