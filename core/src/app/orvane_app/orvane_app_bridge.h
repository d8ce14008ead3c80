#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/app/orvane_app/orvane_app_view_model.h"
#include "core/src/ui/controls/theme.h"
#include "core/src/ui/controls/toolkit_texts.h"
#include "core/src/ui/provider_bridge/provider_bridge.h"

namespace orvane {

// Brings the application root's settings to QML: it watches the application record, the
// interface language and the theme mode, and rebuilds the settings whenever one of them changes.
// It also hands the current language to the toolkit (default locale, UI language).
// The names that QML sees are written in full: the type registration of Qt 6.4 does not look
// them up in the enclosing namespace.
class OrvaneAppBridge : public orvane::ProviderBridge {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(orvane::DesktopBrightness* desktop READ desktop WRITE setDesktop NOTIFY desktopChanged)
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  // The colours of the light and the dark scheme.
  Q_PROPERTY(orvane::ThemeColors lightScheme READ lightScheme NOTIFY lightSchemeChanged)
  Q_PROPERTY(orvane::ThemeColors darkScheme READ darkScheme NOTIFY darkSchemeChanged)
  // Whether the toolkit draws with the dark theme.
  Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
  Q_PROPERTY(int themeChangeDuration READ themeChangeDuration NOTIFY themeChangeDurationChanged)
  Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
  Q_PROPERTY(QStringList supportedLocales READ supportedLocales NOTIFY supportedLocalesChanged)
  Q_PROPERTY(orvane::ToolkitTexts toolkitTexts READ toolkitTexts NOTIFY toolkitTextsChanged)

 public:
  explicit OrvaneAppBridge(QObject* parent = nullptr);

  DesktopBrightness* desktop() const { return desktop_; }
  void setDesktop(DesktopBrightness* desktop);

  QString title() const { return title_; }
  ThemeColors lightScheme() const { return lightScheme_; }
  ThemeColors darkScheme() const { return darkScheme_; }
  bool dark() const { return dark_; }
  int themeChangeDuration() const { return themeChangeDuration_; }
  QString locale() const { return locale_; }
  QStringList supportedLocales() const { return supportedLocales_; }
  ToolkitTexts toolkitTexts() const { return toolkitTexts_; }

 signals:
  void desktopChanged();
  void titleChanged();
  void lightSchemeChanged();
  void darkSchemeChanged();
  void darkChanged();
  void themeChangeDurationChanged();
  void localeChanged();
  void supportedLocalesChanged();
  void toolkitTextsChanged();

 protected:
  void rebuild() override;

 private:
  void updateDark();

  QPointer<DesktopBrightness> desktop_;
  std::optional<ThemeMode> themeMode_;  // none before the first build
  QString title_;
  ThemeColors lightScheme_;
  ThemeColors darkScheme_;
  bool dark_ = false;
  int themeChangeDuration_ = 0;
  QString locale_;
  QStringList supportedLocales_;
  ToolkitTexts toolkitTexts_;
};

}  // namespace orvane
