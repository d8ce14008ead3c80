#!/usr/bin/env bash
# Installs what is missing, builds every configuration and runs every test:
#   1. Linux under AddressSanitizer + UBSan (unit, UI and end-to-end tests, offscreen/Xvfb);
#   2. Windows x64 cross-built with MinGW-w64, run under Wine;
#   3. libFuzzer smoke runs of the parsers and the UTF-8 decoder;
#   4. the packages users install: Windows installer (under Wine), zip and .deb.
# Usage: scripts/test.sh [linux|windows|fuzz|packages ...]   (default: all four)
set -uo pipefail
cd "$(dirname "$0")/.."

# How long each step took, printed at the end: "name seconds" lines.
times=()
timed() {
  local name=$1 started=$SECONDS status=0
  shift
  "$@" || status=$?
  times+=("$name $((SECONDS - started))")
  return $status
}

timed "packages installed" scripts/deps.sh || exit 1

suites=("$@")
((${#suites[@]})) || suites=(linux windows fuzz packages)
jobs=$(nproc)
failed=()
skipped=()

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
    timed "linux: build" cmake --build --preset linux-asan -j "$jobs" &&
    timed "linux: tests" env QT_QPA_PLATFORM=offscreen ctest --preset linux-asan -j "$jobs"
}

# The Windows suite: the Qt-free build and its tests, then the real product built with Qt for
# Windows and its end-to-end tests, both under Wine.
windows_suite() {
  cmake --preset mingw >/dev/null &&
    timed "windows: Qt-free build" cmake --build --preset mingw -j "$jobs" &&
    timed "windows: Qt-free tests" scripts/wine-tests.sh build/mingw || return 1
  windows_product
}

qt_windows_archive=../shared/toolchains/qt-6.4.2-mingw-w64-x86_64.tar.xz
windows_product() {
  if [[ -z ${VELKIN_QT_WINDOWS:-} && ! -f $qt_windows_archive &&
        ! -d build/toolchains/qt-6.4.2-mingw ]]; then
    echo "SKIPPED: the Windows product needs Qt 6.4 for Windows x64 (MinGW-w64), and none is here."
    echo "  Put qt-6.4.2-mingw-w64-x86_64.tar.xz into ../shared/toolchains, or set VELKIN_QT_WINDOWS"
    echo "  to an unpacked Qt for MinGW x64; README.md, section \"Windows\", says how to build one."
    skipped+=("Windows product (no Qt for Windows)")
    return 0
  fi
  timed "windows: product configured" cmake --preset windows >/dev/null &&
    timed "windows: product build" cmake --build --preset windows -j "$jobs" &&
    timed "windows: product tests" scripts/wine-tests.sh --label windows-product build/windows
}

fuzz_suite() {
  cmake --preset fuzz >/dev/null &&
    timed "fuzz: build" cmake --build --preset fuzz -j "$jobs" &&
    timed "fuzz: runs" ctest --preset fuzz -j "$jobs"
}

packages_suite() {
  timed "packages: built and tested" packaging/tests/run_tests.sh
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

echo "Times (seconds, $jobs cores):"
for entry in "${times[@]}"; do printf '  %-32s %5d\n' "${entry% *}" "${entry##* }"; done
printf '  %-32s %5d\n' "whole command" "$SECONDS"

if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All suites passed: ${suites[*]}"
if ((${#skipped[@]})); then echo "Skipped: ${skipped[*]}"; fi
