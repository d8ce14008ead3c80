#!/usr/bin/env bash
# Installs what is missing, builds Velkin (release with debug info) and starts it in a window.
# Arguments are passed to the program. On a machine without a display (no DISPLAY or
# WAYLAND_DISPLAY, and no QT_QPA_PLATFORM that draws without one), it says so and prints this
# machine's port list in the terminal with velkin-scan instead.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target velkin velkin-scan
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  echo "No display was found (DISPLAY and WAYLAND_DISPLAY are not set), so Velkin cannot open its window." >&2
  echo "This machine's ports, from build/linux/tools/velkin-scan:" >&2
  exec build/linux/tools/velkin-scan
fi
exec build/linux/host/linux/velkin "$@"
