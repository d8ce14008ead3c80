#!/usr/bin/env bash
# Installs what is missing, builds Velkin (release with debug info) and starts it.
# Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)"

app=build/linux/host/linux/velkin
if [[ -x $app ]]; then
  exec "$app" "$@"
fi
# Until the window exists, the scan tool prints the port list.
exec build/linux/tools/velkin-scan "$@"
