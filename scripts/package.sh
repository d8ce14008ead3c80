#!/usr/bin/env bash
# Builds the packages users install, named with the version of the product's application record:
#   dist/velkin-<version>-setup.exe         Windows installer (NSIS), per user, no admin rights
#   dist/velkin-<version>-windows-x64.zip   the deployable Windows folder, to unpack anywhere
#   dist/velkin_<version>_amd64.deb         Debian package
#
# Usage: scripts/package.sh [--windows-dir DIR] [--out DIR] [windows|deb ...]
#   windows, deb        build only these packages (default: both)
#   --windows-dir DIR   package DIR, a deployable Windows folder, as it is, instead of building
#                       the `windows` preset and installing it (cmake --install build/windows)
#   --out DIR           where the packages go (default: dist)
#
# The Windows packages take whatever the folder holds; the installer needs only velkin.exe in
# it, whose version block must agree with the application record.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

usage() { sed -n '2,14s/^# \{0,1\}//p' "$0"; }

windows_dir=
out=dist
kinds=()
while (($#)); do
  case $1 in
    --windows-dir) windows_dir=$(realpath "${2:?--windows-dir needs a folder}"); shift ;;
    --out) out=${2:?--out needs a folder}; shift ;;
    windows | deb) kinds+=("$1") ;;
    -h | --help) usage; exit 0 ;;
    *) echo "unknown argument: $1" >&2; usage >&2; exit 2 ;;
  esac
  shift
done
((${#kinds[@]})) || kinds=(windows deb)

scripts/deps.sh
# Debian's own Python: it has the packages that deps.sh installs.
python=/usr/bin/python3
version=$($python packaging/product.py record version)
company=$($python packaging/product.py record company)
mkdir -p "$out"
out=$(realpath "$out")
jobs=$(nproc)
cmake_extra=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$root
  cmake_extra=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# The deployable Windows folder: the `windows` preset's build, installed.
build_windows_folder() {
  if ! grep -q '"name": *"windows"' CMakePresets.json; then
    echo "CMakePresets.json has no \`windows\` preset; pass --windows-dir DIR" >&2
    return 1
  fi
  windows_dir=$root/build/package-windows-root
  # The Windows suite's own build folder, configured as that suite configures it: other cache
  # settings here would rebuild the whole product a second time.
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$jobs"
  rm -rf "$windows_dir"
  cmake --install build/windows --prefix "$windows_dir"
}

package_windows() {
  [[ -n $windows_dir ]] || build_windows_folder
  local inputs=$root/build/package-nsis
  rm -rf "$inputs"
  $python packaging/windows/nsis_inputs.py "$windows_dir" "$inputs"
  local setup=$out/velkin-$version-setup.exe
  makensis -V2 -DINPUTS="$inputs" -DOUT_FILE="$setup" \
    -DICON="$root/host/windows/resources/velkin.ico" packaging/windows/velkin.nsi
  echo "built $setup"

  # The zip holds the folder as it is, under one folder named after the product.
  local zip=$out/velkin-$version-windows-x64.zip
  rm -f "$zip"
  $python - "$windows_dir" "$zip" <<'EOF'
import pathlib, sys, zipfile
folder, target = pathlib.Path(sys.argv[1]), sys.argv[2]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
    for path in sorted(folder.rglob("*")):
        archive.write(path, "Velkin/" + path.relative_to(folder).as_posix())
EOF
  echo "built $zip"
}

package_deb() {
  local build=build/package-linux work=$root/build/package-deb
  cmake --preset linux -B "$build" -DVELKIN_BUILD_TESTS=OFF -DVELKIN_BUILD_BENCH=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib "${cmake_extra[@]}" >/dev/null
  cmake --build "$build" -j "$jobs" --target velkin app velkin-scan velkin-helper
  # The package's tree sits where dpkg-shlibdeps looks for the package being built, so the
  # program's own libraries are known as its own.
  local stage=$work/debian/velkin
  rm -rf "$work"
  DESTDIR=$stage cmake --install "$build" --strip >/dev/null
  mkdir -p "$stage/DEBIAN"
  printf 'Source: velkin\n\nPackage: velkin\nArchitecture: amd64\n' >"$work/debian/control"
  local shlibs
  # The program's files that the loader reads: its executable and its shared libraries.
  shlibs=$(cd "$work" && dpkg-shlibdeps -O -e \
    $(find debian/velkin -type f \( -name '*.so' -o -perm -u+x \) -not -path '*/DEBIAN/*') |
    sed -n 's/^shlibs:Depends=//p')
  sed -e "s/@VERSION@/$version/" -e "s/@COMPANY@/$company/" -e "s/@SHLIBS@/$shlibs/" \
    -e "s/@INSTALLED_SIZE@/$(du -sk --exclude=DEBIAN "$stage" | cut -f1)/" \
    packaging/debian/control.in >"$stage/DEBIAN/control"
  local deb=$out/velkin_${version}_amd64.deb
  fakeroot dpkg-deb --build -Zxz "$stage" "$deb" >/dev/null
  echo "built $deb"
}

for kind in "${kinds[@]}"; do
  "package_$kind"
done
