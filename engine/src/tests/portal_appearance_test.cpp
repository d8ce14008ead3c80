#include "engine/src/portal_appearance.h"

#include <gtest/gtest.h>

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <memory>

#include "engine/src/tests/engine_test_support.h"

namespace engine::testing {
namespace {

TEST(PortalAppearanceTest, OnlyTheColorSchemeOneMeansDark) {
  const struct {
    QVariant value;
    bool dark;
  } cases[] = {
      {QVariant(1u), true},
      {QVariant(0u), false},
      {QVariant(2u), false},
      {QVariant(7u), false},
      {QVariant::fromValue(QDBusVariant(QVariant(1u))), true},
      {QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(1u))))), true},
      {QVariant(QStringLiteral("dark")), false},
      {QVariant(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PortalAppearance::isDarkColorScheme(c.value), c.dark)
        << c.value.toString().toStdString();
  }
}

TEST(PortalAppearanceTest, WithoutABusTheDesktopIsLight) {
  ensureGuiApplication();
  PortalAppearance appearance(QDBusConnection(QStringLiteral("not connected")));
  EXPECT_FALSE(appearance.prefersDark());
}

// The desktop portal's settings, as a private bus serves them to the test.
class FakePortalSettings final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  uint colorScheme = 1;

 public slots:
  QDBusVariant Read(const QString& group, const QString& key) {
    reads.append(group + " " + key);
    // Older portals wrap the value twice.
    return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(colorScheme))));
  }

 public:
  QStringList reads;
};

class PrivateBus {
 public:
  PrivateBus() {
    daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000)) return;
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateBus() {
    for (const auto& name : names_) QDBusConnection::disconnectFromBus(name);
    daemon_.kill();
    daemon_.waitForFinished();
  }
  bool started() const { return !address_.isEmpty(); }
  QDBusConnection connect(const QString& name) {
    names_.append(name);
    return QDBusConnection::connectToBus(address_, name);
  }

 private:
  QProcess daemon_;
  QString address_;
  QStringList names_;
};

TEST(PortalAppearanceTest, ReadsThePortalAndFollowsItsChanges) {
  ensureGuiApplication();
  PrivateBus bus;
  if (!bus.started()) GTEST_SKIP() << "dbus-daemon is not available";

  QDBusConnection portalSide = bus.connect("portal");
  FakePortalSettings settings;
  ASSERT_TRUE(portalSide.registerObject("/org/freedesktop/portal/desktop", &settings,
                                        QDBusConnection::ExportAllSlots));
  ASSERT_TRUE(portalSide.registerService("org.freedesktop.portal.Desktop"));

  PortalAppearance appearance(bus.connect("program"));
  QSignalSpy changes(&appearance, &DesktopAppearance::prefersDarkChanged);
  ASSERT_TRUE(processEventsUntil([&] { return appearance.prefersDark(); }));
  EXPECT_EQ(settings.reads, QStringList{"org.freedesktop.appearance color-scheme"});

  const auto announce = [&](const QString& group, const QString& key, uint value) {
    auto signal = QDBusMessage::createSignal("/org/freedesktop/portal/desktop",
                                             "org.freedesktop.portal.Settings", "SettingChanged");
    signal << group << key << QVariant::fromValue(QDBusVariant(QVariant(value)));
    portalSide.send(signal);
  };
  announce("org.freedesktop.appearance", "accent-color", 2);
  announce("org.freedesktop.appearance", "color-scheme", 2);
  ASSERT_TRUE(processEventsUntil([&] { return !appearance.prefersDark(); }));
  announce("org.freedesktop.appearance", "color-scheme", 1);
  ASSERT_TRUE(processEventsUntil([&] { return appearance.prefersDark(); }));
  EXPECT_EQ(changes.count(), 3);
}

}  // namespace
}  // namespace engine::testing

#include "portal_appearance_test.moc"
