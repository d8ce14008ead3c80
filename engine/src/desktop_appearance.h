#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

#include "engine/engine_api.h"

namespace engine {

// The desktop's light or dark preference, read from the desktop portal's appearance settings
// over D-Bus and followed while the program runs. Without a session bus, a portal or the
// setting, the preference is light.
class VELKIN_ENGINE_EXPORT DesktopAppearance final : public QObject {
  Q_OBJECT

 public:
  // Reads from the portal on `bus` (the session bus by default).
  explicit DesktopAppearance(QDBusConnection bus = QDBusConnection::sessionBus());

  bool prefersDark() const { return prefersDark_; }

  // The portal's value of "color-scheme": 1 asks for dark; 0 (no preference), 2 (light) and
  // anything else mean light.
  static bool isDarkColorScheme(const QVariant& value);

 signals:
  void prefersDarkChanged(bool dark);

 private slots:
  void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void apply(const QVariant& value);

  QDBusConnection bus_;
  bool prefersDark_ = false;
};

}  // namespace engine
