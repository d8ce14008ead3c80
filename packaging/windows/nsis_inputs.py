#!/usr/bin/env python3
"""Writes the generated parts of the installer script for one deployable Windows folder.

Usage: nsis_inputs.py FOLDER OUTDIR [DISPLAY_VERSION]

OUTDIR receives:
  product.nsh          the product's names and versions: from the application record, checked
                       against the version block of FOLDER/velkin.exe, whose strings and numbers
                       the installer's own version block repeats; the installed size
  install_files.nsh    one File command per file of FOLDER, its folders (empty ones too)
  uninstall_files.nsh  the same files deleted, then their folders, deepest first (only when
                       empty: nothing the installer did not put there is removed)

DISPLAY_VERSION replaces the record's version in the uninstall entry (used by the upgrade test
to make an older release from the same folder).
"""

import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import product  # noqa: E402

PROGRAM = "velkin.exe"


def nsis_string(text):
    """A double-quoted NSIS string with the characters NSIS treats specially escaped."""
    return '"' + text.replace("$", "$$").replace('"', '$\\"') + '"'


def windows_path(relative):
    return str(relative).replace("/", "\\")


def product_defines(folder, display_version):
    fields = product.record()
    block = product.version_block(folder / PROGRAM)
    strings = block["strings"]
    expected = {"ProductName": fields["title"], "CompanyName": fields["company"]}
    for key, value in expected.items():
        if strings.get(key) != value:
            raise product.ProductError(
                f"{PROGRAM}: {key} is {strings.get(key)!r}, the application record says {value!r}")
    version = fields["version"]
    product_version = strings.get("ProductVersion", "")
    if product_version != version and not product_version.startswith(version + "+"):
        raise product.ProductError(f"{PROGRAM}: ProductVersion {product_version!r} is not "
                                   f"version {version} of the application record")
    if not block["fileVersion"].startswith(version + "."):
        raise product.ProductError(f"{PROGRAM}: file version {block['fileVersion']} is not "
                                   f"version {version} of the application record")
    size = sum(path.stat().st_size for path in folder.rglob("*") if path.is_file())
    defines = {
        "APP_ID": fields["id"],
        "APP_NAME": fields["title"],
        "APP_COMPANY": fields["company"],
        "APP_VERSION": display_version or version,
        "VI_NUMBER": block["fileVersion"],
        "VI_FILE_VERSION": strings.get("FileVersion", product_version),
        "VI_PRODUCT_VERSION": product_version,
        "VI_COPYRIGHT": strings.get("LegalCopyright", ""),
        "INSTALLED_SIZE_KB": str(math.ceil(size / 1024)),
    }
    return "".join(f"!define {name} {nsis_string(value)}\n" for name, value in defines.items())


def file_lists(folder):
    files = sorted(path.relative_to(folder) for path in folder.rglob("*") if path.is_file())
    # Every folder, empty ones included: the folder is installed as it is.
    folders = sorted((path.relative_to(folder) for path in folder.rglob("*") if path.is_dir()),
                     key=lambda path: (-len(path.parts), str(path)))
    install = [f'CreateDirectory "$INSTDIR\\{windows_path(path)}"' for path in reversed(folders)]
    uninstall = []
    current = None
    for path in files:
        if path.parent != current:
            current = path.parent
            target = "$INSTDIR" if str(current) == "." else "$INSTDIR\\" + windows_path(current)
            install.append(f'SetOutPath "{target}"')
        install.append(f"File {nsis_string(str((folder / path).resolve()))}")
        uninstall.append(f'Delete "$INSTDIR\\{windows_path(path)}"')
    uninstall += [f'RMDir "$INSTDIR\\{windows_path(path)}"' for path in folders]
    install.append('SetOutPath "$INSTDIR"')
    return "\n".join(install) + "\n", "\n".join(uninstall) + "\n"


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder, out = pathlib.Path(argv[1]).resolve(), pathlib.Path(argv[2])
    try:
        if not (folder / PROGRAM).is_file():
            raise product.ProductError(f"{folder}: no {PROGRAM}")
        defines = product_defines(folder, argv[3] if len(argv) == 4 else None)
        install, uninstall = file_lists(folder)
    except (OSError, product.ProductError) as error:
        print(f"nsis_inputs.py: {error}", file=sys.stderr)
        return 1
    out.mkdir(parents=True, exist_ok=True)
    (out / "product.nsh").write_text(defines, encoding="utf-8")
    (out / "install_files.nsh").write_text(install, encoding="utf-8")
    (out / "uninstall_files.nsh").write_text(uninstall, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
