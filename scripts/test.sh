#!/usr/bin/env bash
# Installs what is missing, builds every configuration and runs every test:
#   1. Linux under AddressSanitizer + UBSan (unit, UI and end-to-end tests, offscreen/Xvfb);
#   2. Windows x64 cross-built with MinGW-w64, run under Wine;
#   3. libFuzzer smoke runs of the parsers and the UTF-8 decoder;
#   4. the packages users install: Windows installer (under Wine), zip and .deb.
# Usage: scripts/test.sh [linux|windows|fuzz|packages ...]   (default: all four)
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh || exit 1

suites=("$@")
((${#suites[@]})) || suites=(linux windows fuzz packages)
jobs=$(nproc)
failed=()

run_suite() {
  local name=$1
  shift
  echo "=== $name ==="
  if ! "$@"; then
    failed+=("$name")
  fi
}

linux_suite() {
  cmake --preset linux-asan >/dev/null &&
    cmake --build --preset linux-asan -j "$jobs" &&
    QT_QPA_PLATFORM=offscreen ctest --preset linux-asan -j "$jobs"
}

windows_suite() {
  cmake --preset mingw >/dev/null &&
    cmake --build --preset mingw -j "$jobs" &&
    scripts/wine-tests.sh build/mingw
}

fuzz_suite() {
  cmake --preset fuzz >/dev/null &&
    cmake --build --preset fuzz -j "$jobs" &&
    ctest --preset fuzz -j "$jobs"
}

packages_suite() {
  packaging/tests/run_tests.sh
}

for suite in "${suites[@]}"; do
  case "$suite" in
    linux) run_suite "Linux tests (ASan + UBSan)" linux_suite ;;
    windows) run_suite "Windows tests under Wine" windows_suite ;;
    fuzz) run_suite "Fuzz smoke runs" fuzz_suite ;;
    packages) run_suite "Packages: Windows installer, zip, .deb" packages_suite ;;
    *) echo "unknown suite: $suite" >&2; exit 2 ;;
  esac
done

if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All suites passed: ${suites[*]}"
