#!/usr/bin/env bash
# Runs the Windows test programs of a MinGW build (the tests labelled "windows") under Wine.
#
# Usage: scripts/wine-tests.sh [--build] [--label LABEL] [BUILD_DIR] [-- CTEST_ARGS...]
#        scripts/wine-tests.sh BUILD_DIR --exec COMMAND...
#   --build      configure BUILD_DIR with the mingw preset and build it first
#   --label      the tests to run (default: windows; windows-product for the Qt product)
#   --exec       run COMMAND in the session (display, prefix) instead of the tests
#   BUILD_DIR    the MinGW build folder (default: build/mingw)
#   CTEST_ARGS   passed on to ctest, e.g. -R runtime_process_test or -j2
#
# The Wine prefix lives in BUILD_DIR/wine-prefix and is created on the first run only. One
# wineserver serves every test program of the run, so Wine starts up once, not once per test.
# A build with Qt for Windows (the windows preset) runs its programs against that Qt and the
# MinGW runtime DLLs, and Qt Quick draws in software (Wine's Direct3D draws nothing else).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '2,10s/^# \{0,1\}//p' "$0"; }

build=0
label=windows
build_dir=build/mingw
ctest_args=()
exec_command=()
while (($#)); do
  case $1 in
    --build) build=1 ;;
    --label) label=$2; shift ;;
    -h | --help) usage; exit 0 ;;
    --) shift; ctest_args=("$@"); break ;;
    --exec) shift; exec_command=("$@"); break ;;
    -*) echo "unknown option: $1" >&2; usage >&2; exit 2 ;;
    *) build_dir=$1 ;;
  esac
  shift
done

if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
  scripts/deps.sh
fi

if ((build)); then
  cmake --preset mingw -B "$build_dir" >/dev/null
  cmake --build "$build_dir" -j 2
fi
if [[ ! -f $build_dir/CTestTestfile.cmake ]]; then
  echo "no MinGW build in $build_dir (configure it, or pass --build)" >&2
  exit 2
fi
build_dir=$(cd "$build_dir" && pwd)

export WINEPREFIX=$build_dir/wine-prefix
export WINEDEBUG=-all
# No Mono or Gecko: their install prompts would stall a run without a display.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY

# The host's tests make real windows: one private Xvfb serves the whole run, its screen large
# enough for the host's 2240 x 1260 window at 175 %. Stopped however the run ends.
xvfb_pid=
display_file=$(mktemp)
stop_session() {
  wineserver -k 2>/dev/null || true
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -f "$display_file"
}
trap stop_session EXIT
Xvfb -displayfd 3 -screen 0 2600x1700x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $display_file ]] && break
  sleep 0.1
done
if [[ ! -s $display_file ]]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=:$(head -n1 "$display_file")

if [[ ! -f $WINEPREFIX/system.reg ]]; then
  echo "Creating the Wine prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot -i
  wineserver -w
fi

# No window manager decorations: Wine draws the frames itself, and destroying windows is fast.
if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
  wineserver -w
fi

# One persistent server for the whole run (stopped by stop_session). Wine's own background
# processes (device services, the desktop) start now, away from ctest's output pipes: started by
# the first test instead, they would keep its pipes open and ctest would wait for them.
wineserver -p
wine cmd /c exit >/dev/null 2>&1 </dev/null

# Qt for Windows and the MinGW runtime, for the programs of a build with Qt.
qt_windows=$(sed -n 's/^VELKIN_QT_WINDOWS:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
if [[ -n $qt_windows ]]; then
  runtime_dirs=("$qt_windows/bin"
    "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
    "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
  WINEPATH=$(for dir in "${runtime_dirs[@]}"; do winepath -w "$dir"; done | paste -sd';')
  export WINEPATH
  wine reg add 'HKCU\Environment' /v QT_QUICK_BACKEND /t REG_SZ /d software /f >/dev/null
fi

if ((${#exec_command[@]})); then
  "${exec_command[@]}"
  exit
fi

cd "$build_dir"
ctest -L "^$label\$" --output-on-failure ${ctest_args[@]+"${ctest_args[@]}"}
