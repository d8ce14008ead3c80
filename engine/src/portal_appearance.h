#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>

#include "engine/src/desktop_appearance.h"

namespace engine {

// The desktop portal's appearance setting, read over D-Bus and followed through its change
// signal. Without a session bus, a portal or the setting, the preference is light.
class VELKIN_ENGINE_EXPORT PortalAppearance final : public DesktopAppearance {
  Q_OBJECT

 public:
  // Reads from the portal on `bus` (the session bus by default).
  explicit PortalAppearance(QDBusConnection bus = QDBusConnection::sessionBus());

  // The portal's value of "color-scheme": 1 asks for dark; 0 (no preference), 2 (light) and
  // anything else mean light.
  static bool isDarkColorScheme(const QVariant& value);

 private slots:
  void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  QDBusConnection bus_;
};

}  // namespace engine
