#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Velkin need.
# Idempotent: installs only what is missing, and asks apt only then.
set -euo pipefail

packages=(
  # toolchain and libraries
  build-essential cmake ninja-build clang-format clang-14 libclang-rt-14-dev
  nlohmann-json3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  # Windows cross-build and its tests; Qt's host tools for the build with Qt for Windows
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 wine wine64 icoutils
  qt6-shader-baker qt6-shadertools-dev
  # Qt 6 Quick engine and views
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtquick-dialogs qml6-module-qtquick-shapes libgl-dev
  # the display check connects to the X server itself before Qt starts
  libxcb1-dev
  # "Open file location" asks the file manager over the session bus; its test starts a bus
  libdbus-1-dev dbus-daemon
  # the QtQml modules' type descriptions, which qmllint reads (the engine has the types built in)
  qml6-module-qtqml qml6-module-qtqml-models
  # fonts for all sixteen languages
  fonts-noto-core fonts-noto-cjk
  # display-less UI tests, screenshots and the scan comparison
  xvfb xauth x11-utils xdotool xclip imagemagick net-tools iproute2 xdg-utils python3
  python3-xlib
  # a window manager, so that the window on a small screen has a frame, as on a desktop
  openbox
  # native Wayland sessions (Debian's GNOME default), and a headless compositor for their test
  qt6-wayland weston
  # the accessibility bus and the client that walks the tree in the screen-reader test
  at-spi2-core python3-pyatspi
  # the Windows installer, the Debian package and their checks
  nsis dpkg-dev fakeroot python3-pefile
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi
