#!/usr/bin/env bash
# Installs what is missing, builds Velkin (release with debug info) and starts it in a window.
# Arguments are passed to the program. When the program finds no display it can use (none set,
# or one set that does not answer: a stopped X server, a dead forwarded display, an absent
# Wayland socket), it says so in one line and exits with 1; this script then prints this
# machine's port list in the terminal with velkin-scan instead.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target velkin velkin-scan

# The program's standard error goes to the terminal and, for the check below, to a file.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
set +e
{ build/linux/host/linux/velkin "$@" 2>&1 1>&3 3>&- | tee "$errors" >&2; } 3>&1
status=${PIPESTATUS[0]}
set -e
if ((status == 1)) && grep -q '^velkin needs a graphical desktop, and ' "$errors"; then
  echo "So Velkin cannot open its window; this machine's ports, from build/linux/tools/velkin-scan:" >&2
  build/linux/tools/velkin-scan
  exit 0
fi
exit "$status"
