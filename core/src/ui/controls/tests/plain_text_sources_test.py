#!/usr/bin/env python3
"""Every text the views draw is plain text: a test over the QML sources.

Qt's Text (and every Qt Quick Controls type that draws a `text` or `title`: the Material style's
Button, Label, ToolTip, MenuItem, Dialog, ...) guesses from the text itself whether it is rich
text, so a process named "<b>sshd</b>" would be drawn bold as "sshd". The views draw text only
through Orvane.Ui's PlainText and PlainTextEdit and the controls built on them. This test fails
for a QML file that declares a bare Text, TextEdit or Label, a text-drawing control of Qt Quick
Controls, the attached ToolTip, or sets textFormat itself.

Usage: plain_text_sources_test.py SOURCE_ROOT
"""
import os
import re
import sys

# The two types that wrap Text and TextEdit, and may (and must) set their format.
WRAPPERS = {"PlainText.qml": "Text.PlainText", "PlainTextEdit.qml": "TextEdit.PlainText"}

# Types that draw a text as Qt guesses its format. Unqualified, or qualified by any module but
# the Templates (whose controls draw nothing of their own: ours give them a PlainText).
TEXT_TYPES = {"Text", "TextEdit", "Label"}
CONTROLS_WITH_TEXT = {
    "Button", "CheckBox", "CheckDelegate", "ComboBox", "DelayButton",
    "Dialog", "DialogButtonBox", "GroupBox", "ItemDelegate", "Menu", "MenuBarItem", "MenuItem",
    "Page", "RadioButton", "RadioDelegate", "RoundButton", "SpinBox", "SwipeDelegate", "Switch",
    "SwitchDelegate", "TabButton", "TextArea", "TextField", "ToolButton", "ToolTip", "Tumbler",
}

OBJECT = re.compile(r"(?<![\w.])((?:[A-Za-z_]\w*\.)?[A-Z]\w*)\s*\{")
ATTACHED_TOOLTIP = re.compile(r"(?<![\w.])ToolTip\.(text|show|visible)\b")
TEXT_FORMAT = re.compile(r"(?<![\w.])textFormat\s*:\s*([\w.]+)")


def code_of(text):
    """The QML text with its comments and string literals blanked out, lines kept."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = len(text) if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = len(text) if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c in "\"'`":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + re.sub(r"[^\n]", " ", text[i + 1:j]) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def problems(name, text):
    """What in one QML file draws a text that may not be plain, as (line, why) pairs."""
    found = []
    code = code_of(text)

    def line_at(pos):
        return code.count("\n", 0, pos) + 1

    wrapper = WRAPPERS.get(name)
    for match in OBJECT.finditer(code):
        qualified = match.group(1)
        module, _, type_name = qualified.rpartition(".")
        if wrapper and qualified in ("Text", "TextEdit"):
            continue
        if type_name in TEXT_TYPES and module != "T" or type_name == "Label":
            found.append((line_at(match.start()), f"{qualified}: use PlainText or PlainTextEdit"))
        elif type_name in CONTROLS_WITH_TEXT and module != "T":
            found.append((line_at(match.start()),
                          f"{qualified} draws its text as rich text: use a control of Orvane.Ui"))
    for match in ATTACHED_TOOLTIP.finditer(code):
        found.append((line_at(match.start()), "the attached ToolTip: use PlainToolTip"))
    for match in TEXT_FORMAT.finditer(code):
        if wrapper != match.group(1):
            found.append((line_at(match.start()),
                          f"textFormat: {match.group(1)}: only PlainText and PlainTextEdit set it"))
    if wrapper and wrapper not in code:
        found.append((1, f"does not set textFormat: {wrapper}"))
    return found


# The rule on small files of its own: what must be found, and what must pass.
SAMPLES = [
    ("A.qml", "import QtQuick\nItem {\n  Text { text: name }\n}\n", [3]),
    ("A.qml", "Item {\n  Rectangle {}\n  TextEdit{ readOnly: true }\n}\n", [3]),
    ("A.qml", "import QtQuick.Controls\nItem { Label { text: a }\n Button { text: b } }\n", [2, 3]),
    ("A.qml", "import QtQuick.Controls.Material as M\nM.ToolTip { text: a }\n", [2]),
    ("A.qml", "import QtQuick.Templates as T\nT.Label { text: a }\n", [2]),
    ("A.qml", "Item { ToolTip.visible: hovered; ToolTip.text: a }\n", [1, 1]),
    ("A.qml", "PlainText { textFormat: Text.AutoText }\n", [1]),
    ("PlainText.qml", "Text { textFormat: Text.RichText }\n", [1, 1]),
    ("A.qml", "Item {\n  delegate: Text {\n  }\n}\n", [2]),
    # Allowed: our types, the templates' controls, enum values, comments and strings.
    ("A.qml", "import QtQuick.Templates as T\nT.Button { contentItem: PlainText { elide: "
              "Text.ElideRight; wrapMode: TextEdit.Wrap } }\n", []),
    ("A.qml", "// a Text { in a comment\nItem { property string s: \"Text { \" }\n"
              "/* Label {\n */ PlainTextEdit {} ScrollBar {} }\n", []),
    ("PlainText.qml", "import QtQuick\nText {\n    textFormat: Text.PlainText\n}\n", []),
    ("PlainTextEdit.qml", "TextEdit { textFormat: TextEdit.PlainText }\n", []),
]


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    failures = []
    for name, text, lines in SAMPLES:
        got = [line for line, _ in problems(name, text)]
        if got != lines:
            failures.append(f"the rule itself: {text!r} gave lines {got}, expected {lines}")

    root = sys.argv[1]
    checked = 0
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if not f.startswith(".") and f != "build"]
        for name in sorted(files):
            if not name.endswith(".qml"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as file:
                text = file.read()
            checked += 1
            for line, why in problems(name, text):
                failures.append(f"{os.path.relpath(path, root)}:{line}: {why}")
    for failure in failures:
        print("FAIL:", failure)
    if checked == 0:
        print("FAIL: no QML file found under", root)
        return 1
    print(f"{checked} QML files draw their texts as plain text" if not failures
          else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
