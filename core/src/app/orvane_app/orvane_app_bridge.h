#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/app/orvane_app/orvane_app_model.h"
#include "core/src/ui/provider_bridge/provider_scope.h"

namespace orvane {

// Brings the application root's settings to QML: it watches the application record, the
// interface language and the theme mode, and rebuilds the settings whenever one of them changes.
// It also hands the current language to the toolkit (default locale, UI language).
class OrvaneAppBridge : public ProviderBridge {
  Q_OBJECT
  QML_NAMED_ELEMENT(OrvaneAppModel)

  Q_PROPERTY(DesktopBrightness* desktop READ desktop WRITE setDesktop NOTIFY desktopChanged)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QVariantMap lightScheme READ lightScheme NOTIFY changed)
  Q_PROPERTY(QVariantMap darkScheme READ darkScheme NOTIFY changed)
  Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
  Q_PROPERTY(int themeChangeDuration READ themeChangeDuration NOTIFY changed)
  Q_PROPERTY(QString locale READ locale NOTIFY changed)
  Q_PROPERTY(QStringList supportedLocales READ supportedLocales NOTIFY changed)
  Q_PROPERTY(QVariantMap toolkitTexts READ toolkitTexts NOTIFY changed)

 public:
  explicit OrvaneAppBridge(QObject* parent = nullptr);

  DesktopBrightness* desktop() const { return desktop_; }
  void setDesktop(DesktopBrightness* desktop);

  QString title() const;
  QVariantMap lightScheme() const { return lightScheme_; }
  QVariantMap darkScheme() const { return darkScheme_; }
  bool dark() const { return dark_; }
  int themeChangeDuration() const;
  QString locale() const;
  QStringList supportedLocales() const;
  QVariantMap toolkitTexts() const;

  // The role name -> colour map of a scheme.
  static QVariantMap schemeColors(const ColorScheme& scheme);

 signals:
  void desktopChanged();
  void changed();
  void darkChanged();

 protected:
  void attached(runtime::ProviderContainer& container) override;

 private:
  void rebuild();
  void updateDark();

  runtime::ProviderContainer* container_ = nullptr;
  QPointer<DesktopBrightness> desktop_;
  std::optional<OrvaneAppSettings> settings_;
  QVariantMap lightScheme_;
  QVariantMap darkScheme_;
  bool dark_ = false;
  std::vector<runtime::Subscription> subscriptions_;
};

}  // namespace orvane
