#include "engine/src/portal_appearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace engine {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorSchemeKey = QStringLiteral("color-scheme");

// The portal wraps the value in one or two variants, depending on its version.
QVariant unwrap(QVariant value) {
  while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
    value = value.value<QDBusVariant>().variant();
  }
  return value;
}

}  // namespace

PortalAppearance::PortalAppearance(QDBusConnection bus) : bus_(std::move(bus)) {
  if (!bus_.isConnected()) return;
  bus_.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"),
               this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  // Asked without waiting: a portal that is slow to start must not hold up the window.
  auto message = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface,
                                                QStringLiteral("Read"));
  message << kAppearanceGroup << kColorSchemeKey;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    QDBusPendingReply<QDBusVariant> reply = *call;
    if (!reply.isError()) setPrefersDark(isDarkColorScheme(reply.value().variant()));
    call->deleteLater();
  });
}

bool PortalAppearance::isDarkColorScheme(const QVariant& value) {
  const QVariant plain = unwrap(value);
  bool ok = false;
  const uint scheme = plain.toUInt(&ok);
  return ok && scheme == 1;
}

void PortalAppearance::onSettingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
  if (group == kAppearanceGroup && key == kColorSchemeKey) {
    setPrefersDark(isDarkColorScheme(value.variant()));
  }
}

}  // namespace engine
