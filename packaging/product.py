#!/usr/bin/env python3
"""What the packages say about the product, read from where the program itself takes it.

- The application record (product/main/velkin_app_spec.cpp): id, title, version, company.
  The CMake project version must equal the record's version.
- The version block of a Windows program (velkin.exe): product name, company, versions.

Usage:
  product.py record FIELD          print one field of the record (id, title, version, company)
  product.py version-block EXE     print the version block of EXE as JSON
"""

import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
RECORD = ROOT / "product/main/velkin_app_spec.cpp"
PROJECT = ROOT / "CMakeLists.txt"
FIELDS = ("id", "title", "version", "company")


class ProductError(Exception):
    pass


def record():
    """The application record's text fields; fails when the CMake version says otherwise."""
    text = RECORD.read_text(encoding="utf-8")
    fields = {}
    for name in FIELDS:
        found = re.search(rf'\.{name}\s*=\s*"([^"]*)"', text)
        if not found:
            raise ProductError(f"{RECORD}: no .{name} in the application record")
        fields[name] = found.group(1)
    project = re.search(r"project\(\s*\w+\s+VERSION\s+([0-9.]+)", PROJECT.read_text())
    if not project:
        raise ProductError(f"{PROJECT}: no project version")
    if project.group(1) != fields["version"]:
        raise ProductError(f"the CMake project version {project.group(1)} differs from the "
                           f"application record's {fields['version']}")
    return fields


def version_block(path):
    """Numeric versions and the strings of the first string table of a program's version block."""
    import pefile  # only the Windows packages need it

    pe = pefile.PE(str(path), fast_load=True)
    pe.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    if not getattr(pe, "VS_FIXEDFILEINFO", None):
        raise ProductError(f"{path}: no version block")
    fixed = pe.VS_FIXEDFILEINFO[0]

    def dotted(ms, ls):
        return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"

    strings = {}
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            if getattr(entry, "Key", b"") == b"StringFileInfo" and entry.StringTable:
                strings = {k.decode("utf-8"): v.decode("utf-8")
                           for k, v in entry.StringTable[0].entries.items()}
    pe.close()
    return {
        "fileVersion": dotted(fixed.FileVersionMS, fixed.FileVersionLS),
        "productVersion": dotted(fixed.ProductVersionMS, fixed.ProductVersionLS),
        "strings": strings,
    }


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "record" and argv[2] in FIELDS:
            print(record()[argv[2]])
        elif len(argv) == 3 and argv[1] == "version-block":
            print(json.dumps(version_block(argv[2]), indent=2, ensure_ascii=False))
        else:
            print(__doc__.strip(), file=sys.stderr)
            return 2
    except (OSError, ProductError) as error:
        print(f"product.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
