#!/usr/bin/env bash
# Builds the three packages with scripts/package.sh and tests them:
#   the Windows installer under Wine in a fresh prefix (windows_installer_test.py),
#   the zip's contents against the deployable folder, the .deb (deb_test.py).
# Usage: packaging/tests/run_tests.sh
#
# The deployable Windows folder is the `windows` preset's installed build. Without that preset, or
# without Qt for Windows (VELKIN_QT_WINDOWS, or its archive in ../shared/toolchains, or unpacked
# in build/toolchains), the MinGW build of velkin.exe with its stand-in engine is packaged
# instead: it exercises everything but the installed program's first start, which the installer
# test then skips with a message.
set -euo pipefail
cd "$(dirname "$0")/../.."

work=build/package-tests
python=/usr/bin/python3
package_args=(--out "$work/dist")
qt_windows_present() {
  [[ -n ${VELKIN_QT_WINDOWS:-} || -f ../shared/toolchains/qt-6.4.2-mingw-w64-x86_64.tar.xz ||
     -d build/toolchains/qt-6.4.2-mingw ]]
}
if grep -q '"name": *"windows"' CMakePresets.json && qt_windows_present; then
  folder=build/package-windows-root
else
  echo "No Qt for Windows product here: packaging the MinGW build with its stand-in engine"
  cmake --preset mingw >/dev/null
  cmake --build --preset mingw -j "$(nproc)" --target velkin velkin_screen_info_plugin \
    velkin_window_manager_plugin velkin-scan
  folder=build/mingw/bin
  package_args+=(--windows-dir "$folder")
fi
rm -rf "$work/dist"
scripts/package.sh "${package_args[@]}"
version=$($python packaging/product.py record version)
dist=$work/dist

echo "--- Windows installer and zip under Wine"
$python packaging/tests/windows_installer_test.py "$dist/velkin-$version-setup.exe" "$folder" \
  "$work/windows" "$dist/velkin-$version-windows-x64.zip"

echo "--- Windows zip"
$python - "$dist/velkin-$version-windows-x64.zip" "$folder" <<'EOF'
import pathlib, sys, zipfile
archive, folder = zipfile.ZipFile(sys.argv[1]), pathlib.Path(sys.argv[2])
packed = {name[len("Velkin/"):].rstrip("/"): name for name in archive.namelist()}
expected = {path.relative_to(folder).as_posix(): path for path in folder.rglob("*")}
assert set(packed) == set(expected), f"zip differs: {sorted(set(packed) ^ set(expected))[:5]}"
for name, path in expected.items():
    if path.is_file():
        assert archive.read(packed[name]) == path.read_bytes(), f"{name} differs in the zip"
assert "velkin.exe" in packed, "no velkin.exe at the zip's top folder"
assert "velkin-scan.exe" in packed, "no velkin-scan.exe beside velkin.exe in the zip"
print(f"ok: the zip holds the folder as it is ({len(expected)} entries under Velkin/)")
EOF

echo "--- Debian package"
$python packaging/tests/deb_test.py "$dist/velkin_${version}_amd64.deb" "$work/deb"

ls -l "$dist"
