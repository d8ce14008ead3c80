#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QTest>
#include <set>
#include <string>

#include "core/src/ui/controls/tests/support/quick_scene.h"
#include "core/src/ui/controls/theme.h"

Q_IMPORT_QML_PLUGIN(Orvane_UiPlugin)

namespace orvane {
namespace {

using testing::QuickScene;

TEST(Theme, FirstSchemeAppliesAtOnceLaterOnesChangeLinearlyOverTheirDuration) {
  testing::ensureGuiApplication();
  Theme theme;
  EXPECT_EQ(theme.colorChangeDuration(), 200);

  ThemeColors first;
  first.primary = QColor("#102030");
  first.surface = QColor("#ffffff");
  theme.setScheme(first);
  EXPECT_EQ(theme.primary(), QColor("#102030"));
  EXPECT_EQ(theme.surface(), QColor("#ffffff"));

  ThemeColors second;
  second.primary = QColor("#d0e0f0");
  second.surface = QColor("#000000");
  theme.setScheme(second);
  EXPECT_EQ(theme.primary(), QColor("#102030")) << "the change has only begun";
  EXPECT_TRUE(QuickScene::waitFor([&] { return theme.surface() == QColor("#000000"); }));
  EXPECT_EQ(theme.primary(), QColor("#d0e0f0"));
}

// The colours that reach QML are every role of the generated scheme, each under its own name.
TEST(Theme, SchemeColorsCarryEveryRoleOfTheGeneratedSchemeByName) {
  const ColorScheme scheme = ColorScheme::fromSeed(0xFF3D5AFE, Brightness::dark);
  const ThemeColors colors = ThemeColors::of(scheme);
  const QMetaObject& type = ThemeColors::staticMetaObject;
  std::set<std::string> names;
  for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
    names.insert(type.property(i).name());
  }
  EXPECT_EQ(names.size(), colorSchemeRoles().size());
  for (const ColorSchemeRole& role : colorSchemeRoles()) {
    const std::string name(role.name);
    const int index = type.indexOfProperty(name.c_str());
    ASSERT_GE(index, 0) << name;
    EXPECT_EQ(type.property(index).readOnGadget(&colors).value<QColor>(),
              QColor::fromRgba(scheme.*role.member))
        << name;
  }
}

TEST(Theme, BlendIsLinearInEachChannel) {
  const QColor from(0, 100, 200, 255);
  const QColor to(200, 0, 100, 55);
  EXPECT_EQ(Theme::blend(from, to, 0), from);
  EXPECT_EQ(Theme::blend(from, to, 1), to);
  const QColor half = Theme::blend(from, to, 0.5);
  EXPECT_EQ(half.red(), 100);
  EXPECT_EQ(half.green(), 50);
  EXPECT_EQ(half.blue(), 150);
  EXPECT_EQ(half.alpha(), 155);
}

TEST(SearchField, EditMenuSpeaksTheToolkitLanguageAndActsOnTheField) {
  QuickScene scene({400, 300});
  auto* root = scene.load(R"(
import QtQuick
import Orvane.Ui
Item {
  SearchField { objectName: "field"; width: 300; text: "8080" }
  Component.onCompleted: {
    Toolkit.texts.cut = "Ausschneiden"
    Toolkit.texts.copy = "Kopieren"
    Toolkit.texts.paste = "Einfügen"
    Toolkit.texts.selectAll = "Alles auswählen"
  }
}
)");
  ASSERT_NE(root, nullptr);
  auto* field = scene.item("field");
  QObject* menu = scene.find("editMenu");
  ASSERT_NE(menu, nullptr);
  const auto label = [&](const char* name) {
    return scene.find(name)->property("text").toString();
  };
  EXPECT_EQ(label("editMenuCut"), "Ausschneiden");
  EXPECT_EQ(label("editMenuCopy"), "Kopieren");
  EXPECT_EQ(label("editMenuPaste"), "Einfügen");
  EXPECT_EQ(label("editMenuSelectAll"), "Alles auswählen");

  // Nothing selected: only select all (and paste, when the clipboard has text) can act.
  EXPECT_FALSE(scene.find("editMenuCut")->property("enabled").toBool());
  EXPECT_FALSE(scene.find("editMenuCopy")->property("enabled").toBool());
  EXPECT_TRUE(scene.find("editMenuSelectAll")->property("enabled").toBool());
  QMetaObject::invokeMethod(scene.find("editMenuSelectAll"), "triggered");
  EXPECT_EQ(field->property("selectedText").toString(), "8080");
  EXPECT_TRUE(scene.find("editMenuCut")->property("enabled").toBool());
  EXPECT_FALSE(scene.find("editMenuSelectAll")->property("enabled").toBool());
}

// Every control that draws a text draws it as plain text, whatever it holds: a process may be
// named "<b>sshd</b>", and a path may hold "<h1>". (Qt's Text, and the Material style's own
// controls, would take such a text for rich text and draw "sshd" in bold.)
TEST(PlainText, EveryControlThatDrawsATextDrawsItAsItIs) {
  QuickScene scene({600, 400});
  auto* root = scene.load(R"(
import QtQuick
import Orvane.Ui
Item {
  readonly property string markup: "<h1>big</h1><span>ss&#104;d</span>"
  PlainText { text: parent.markup }
  PlainTextEdit { text: parent.markup }
  FilledButton { text: parent.markup }
  TextButton { text: parent.markup }
  SearchField { placeholderText: parent.markup }
  IconButton { id: icon; toolTipText: parent.markup }
  PlainToolTip { objectName: "tip"; parent: icon; delay: 0; text: icon.parent.markup }
  PopupMenu {
    id: menu
    objectName: "menu"
    PopupMenuItem { text: menu.parent.markup }
  }
  SnackbarHost { anchors.fill: parent }
  Component.onCompleted: Messenger.show(markup)
}
)");
  ASSERT_NE(root, nullptr);
  QMetaObject::invokeMethod(scene.find("menu"), "open");
  QMetaObject::invokeMethod(scene.find("tip"), "open");
  QuickScene::pump(std::chrono::milliseconds(50));
  const QString markup = "<h1>big</h1><span>ss&#104;d</span>";
  int drawn = 0;
  std::vector<QQuickItem*> pending = {scene.window().contentItem()};
  while (!pending.empty()) {
    QQuickItem* at = pending.back();
    pending.pop_back();
    for (QQuickItem* child : at->childItems()) pending.push_back(child);
    if (!at->inherits("QQuickText") && !at->inherits("QQuickTextEdit")) continue;
    if (at->property("text").toString() != markup) continue;
    ++drawn;
    EXPECT_EQ(at->property("textFormat").toInt(), 0)  // Text.PlainText, TextEdit.PlainText
        << at->parentItem()->metaObject()->className();
  }
  // The text, the edit, both buttons, the field's hint, the tooltip, the menu entry and the
  // snack bar.
  EXPECT_EQ(drawn, 8);
}

// Every control that takes the keyboard shows the same ring while it has it and the keyboard is
// in use: a switch reached with Tab, a button that a dialog gives the keyboard as it opens (each
// time it opens, also when the button had it the time before), a button that a menu gives it
// back. A click takes the ring away, and the next key brings it back.
TEST(FocusRing, EveryControlWithTheKeyboardShowsTheSameRingEveryTime) {
  QuickScene scene({600, 400});
  auto* root = scene.load(R"(
import QtQuick
import Orvane.Ui
Item {
  Row {
    IconButton { objectName: "icon"; toolTipText: "Refresh" }
    ToggleSwitch { objectName: "switch"; focusPolicy: Qt.TabFocus }
    TextButton { objectName: "open"; text: "Open"; onClicked: dialog.open() }
  }
  DialogFrame {
    id: dialog
    objectName: "dialog"
    onOpened: cancel.forceActiveFocus(Qt.TabFocusReason)
    TextButton { id: cancel; objectName: "cancel"; text: "Cancel"; onClicked: dialog.close() }
  }
}
)");
  ASSERT_NE(root, nullptr);
  QQuickWindow& window = scene.window();
  window.requestActivate();
  const auto ring = [&](const char* name) {
    QQuickItem* ringItem = scene.item(name)->findChild<QQuickItem*>("focusRing");
    EXPECT_NE(ringItem, nullptr) << name;
    return ringItem && ringItem->isVisible();
  };
  const auto ringWidth = [&](const char* name) {
    return scene.item(name)
        ->findChild<QObject*>("focusRing")
        ->property("border")
        .value<QObject*>()
        ->property("width")
        .toReal();
  };
  const auto click = [&](QQuickItem* target) {
    QTest::mouseClick(
        &window, Qt::LeftButton, {},
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
  };

  scene.item("icon")->forceActiveFocus(Qt::TabFocusReason);
  EXPECT_TRUE(ring("icon"));
  QTest::keyClick(&window, Qt::Key_Tab);
  ASSERT_TRUE(scene.item("switch")->hasActiveFocus());
  EXPECT_TRUE(ring("switch"));
  EXPECT_FALSE(ring("icon"));
  EXPECT_EQ(ringWidth("switch"), ringWidth("icon"));
  // The ring lies around the track, clear of it.
  QQuickItem* switchRing = scene.item("switch")->findChild<QQuickItem*>("focusRing");
  EXPECT_GT(switchRing->width(),
            scene.item("switch")->property("indicator").value<QQuickItem*>()->width());

  // A click on a button gives it the keyboard without a ring; the next key shows it.
  click(scene.item("open"));
  QObject* dialog = scene.find("dialog");
  ASSERT_TRUE(QuickScene::waitFor([&] { return dialog->property("opened").toBool(); }));
  QQuickItem* cancel = scene.item("cancel");
  ASSERT_TRUE(cancel->hasActiveFocus());
  EXPECT_TRUE(ring("cancel")) << "the dialog gave it the keyboard";
  click(cancel);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !dialog->property("visible").toBool(); }));
  ASSERT_TRUE(scene.item("open")->hasActiveFocus());
  EXPECT_FALSE(ring("open")) << "clicked";
  QTest::keyClick(&window, Qt::Key_Shift);
  EXPECT_TRUE(ring("open")) << "a key was pressed";

  // Opened from the keyboard again and again: the ring is on Cancel every time.
  for (int opening = 0; opening < 4; ++opening) {
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(QuickScene::waitFor([&] { return dialog->property("opened").toBool(); }));
    ASSERT_TRUE(cancel->hasActiveFocus()) << opening;
    EXPECT_TRUE(ring("cancel")) << opening;
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(QuickScene::waitFor([&] { return !dialog->property("visible").toBool(); }));
    ASSERT_TRUE(scene.item("open")->hasActiveFocus()) << opening;
    EXPECT_TRUE(ring("open")) << "given back from the keyboard, " << opening;
  }
}

}  // namespace
}  // namespace orvane
