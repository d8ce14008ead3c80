#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QTest>
#include <set>
#include <string>

#include "core/src/ui/controls/shown_value.h"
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

// A menu is as wide as the entries it shows: an entry hidden for this opening does not widen
// it, and it widens when that entry is shown.
TEST(PopupMenu, IsAsWideAsItsShownEntries) {
  QuickScene scene({900, 600});
  auto* root = scene.load(R"(
import QtQuick
import Orvane.Ui
Item {
  id: holder
  property bool longShown: false
  PopupMenu {
    objectName: "menu"
    PopupMenuItem { text: "Copy" }
    PopupMenuItem {
      objectName: "long"
      text: "Show the owners as administrator"
      visible: holder.longShown
      height: visible ? implicitHeight : 0
    }
  }
}
)");
  ASSERT_NE(root, nullptr);
  QObject* menu = scene.find("menu");
  QMetaObject::invokeMethod(menu, "open");
  ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
  const qreal narrow = menu->property("width").toReal();
  const qreal longEntry = scene.item("long")->implicitWidth();
  EXPECT_LT(narrow, longEntry) << "the hidden entry widened the menu";
  root->setProperty("longShown", true);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("width").toReal() > narrow; }));
  EXPECT_GE(menu->property("width").toReal(), longEntry);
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

// A command line breaks only between its arguments, or anywhere in one too long for a line, never
// after a leading "--"; a Windows path breaks after its "\" as after "/". The marks that do it
// take no room, and a copy of the shown text, whole or in part, is the value's own text.
TEST(ShownValue, BreaksACommandLineBetweenArgumentsAndAPathBetweenFoldersAndCopiesTheValue) {
  QuickScene scene({800, 600});
  auto* root = scene.load(R"(
import QtQuick
import Orvane.Ui
Item {
  property alias shown: shown
  ShownValue { id: shown }
  PlainTextEdit {
    objectName: "edit"
    width: 150
    text: shown.text
    wrapMode: TextEdit.Wrap
    font.pixelSize: 14
  }
}
)");
  ASSERT_NE(root, nullptr);
  auto* shown = root->property("shown").value<ShownValue*>();
  ASSERT_NE(shown, nullptr);
  QQuickItem* edit = scene.item("edit");
  // The line each character of the shown text is laid out on.
  const auto lineOf = [&](int at) {
    QRectF rect;
    QMetaObject::invokeMethod(edit, "positionToRectangle", Q_RETURN_ARG(QRectF, rect),
                              Q_ARG(int, at));
    return qRound(rect.y());
  };
  // The shown text's place of the value's character at `at`.
  const auto placeOf = [&](const QString& value, int at) {
    const QString text = shown->property("text").toString();
    int seen = -1;
    for (int i = 0; i < text.size(); ++i) {
      if (text[i] == QChar(0x2060) || text[i] == QChar(0x200B)) continue;
      if (++seen == at) return i;
    }
    ADD_FAILURE() << value.toStdString() << " has no character " << at;
    return -1;
  };
  const auto keptOnOneLine = [&](const QString& value, const QString& part) {
    const int from = placeOf(value, int(value.indexOf(part)));
    const int to = placeOf(value, int(value.indexOf(part) + part.size() - 1));
    return lineOf(from) == lineOf(to);
  };

  // A command line: its arguments stay whole where they fit.
  const QString command =
      "/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory /srv/www/site 8000";
  shown->setProperty("breaks", QVariant::fromValue(ShownValue::Breaks::Arguments));
  shown->setProperty("value", command);
  QuickScene::pump(std::chrono::milliseconds(20));
  EXPECT_GT(edit->property("lineCount").toInt(), 2);
  for (const char* argument :
       {"--bind", "--directory", "/srv/www/site", "http.server", "/usr/bin/python3"}) {
    EXPECT_TRUE(keptOnOneLine(command, argument)) << argument;
  }
  EXPECT_EQ(shown->valueBetween(0, int(shown->text().size())), command);
  const int bind = placeOf(command, int(command.indexOf("--bind")));
  EXPECT_EQ(shown->valueBetween(bind, placeOf(command, int(command.indexOf(" 127")))), "--bind");
  // One too long for a line breaks anywhere in it, filling each line.
  const QString longOne = "--data=" + QString(60, u'x') + " end";
  shown->setProperty("value", longOne);
  QuickScene::pump(std::chrono::milliseconds(20));
  EXPECT_NE(lineOf(placeOf(longOne, 0)), lineOf(placeOf(longOne, 66)));
  EXPECT_EQ(lineOf(placeOf(longOne, 0)), lineOf(placeOf(longOne, 7))) << "not after the dashes";
  EXPECT_EQ(shown->valueBetween(0, int(shown->text().size())), longOne);

  // A Windows path: between its folders, never inside a name; the marks go nowhere else.
  const QString path =
      "C:\\work\\wt\\finish\\build\\windows\\host\\windows\\tests\\product\\"
      "port_holder.exe";
  shown->setProperty("breaks", QVariant::fromValue(ShownValue::Breaks::Path));
  shown->setProperty("value", path);
  QuickScene::pump(std::chrono::milliseconds(20));
  EXPECT_GT(edit->property("lineCount").toInt(), 1);
  for (const char* name : {"port_holder.exe", "product", "windows", "finish"}) {
    EXPECT_TRUE(keptOnOneLine(path, name)) << name;
  }
  EXPECT_EQ(shown->valueBetween(0, int(shown->text().size())), path);
  const int product = placeOf(path, int(path.indexOf("product")));
  EXPECT_EQ(shown->valueBetween(product, int(shown->text().size())), "product\\port_holder.exe");

  // A value that carries such characters itself keeps them, in the shown text and in a copy.
  const QString own = QString::fromUtf8("a\u200Bb\\c\u2060d");
  shown->setProperty("value", own);
  EXPECT_EQ(shown->valueBetween(0, int(shown->text().size())), own);
  shown->setProperty("breaks", QVariant::fromValue(ShownValue::Breaks::Words));
  EXPECT_EQ(shown->text(), own);

  // The clipboard gets the value's part.
  shown->setProperty("breaks", QVariant::fromValue(ShownValue::Breaks::Path));
  shown->setProperty("value", path);
  shown->copy(product, int(shown->text().size()));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "product\\port_holder.exe");
}

// A selectable value copies what the user selected as the value has it, without the marks of
// its line breaks, from the keyboard.
TEST(SelectableValue, CopyingTheSelectionGivesTheValuesOwnText) {
  QuickScene scene({600, 400});
  auto* root = scene.load(R"(
import QtQuick
import Orvane.Ui
SelectableValue {
  objectName: "value"
  width: 120
  breaks: ShownValue.Path
  value: "C:\\Program Files\\Velkin\\velkin-scan.exe"
}
)");
  ASSERT_NE(root, nullptr);
  QQuickItem* value = scene.item("value");
  ASSERT_NE(value->property("text").toString(), value->property("value").toString())
      << "laid out with marks";
  scene.window().requestActivate();
  value->forceActiveFocus(Qt::MouseFocusReason);
  QMetaObject::invokeMethod(value, "selectAll");
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&scene.window(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "C:\\Program Files\\Velkin\\velkin-scan.exe");
  const QString text = value->property("text").toString();
  QMetaObject::invokeMethod(value, "select", Q_ARG(int, int(text.indexOf("Velkin"))),
                            Q_ARG(int, int(text.size())));
  QTest::keyClick(&scene.window(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Velkin\\velkin-scan.exe");
}

}  // namespace
}  // namespace orvane
