#include "core/src/app/orvane_app/orvane_app_bridge.h"

#include <QLocale>
#include <QQmlEngine>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/locale/orvane_locale_controller.h"

namespace orvane {

namespace {

ToolkitTexts toolkitTextsOf(const ToolkitStrings& texts) {
  return {qText(texts.cut),       qText(texts.copy),     qText(texts.paste),
          qText(texts.selectAll), qText(texts.showMenu), qText(texts.viewLicenses),
          qText(texts.close),     qText(texts.licenses)};
}

}  // namespace

OrvaneAppBridge::OrvaneAppBridge(QObject* parent) : ProviderBridge(parent) {
  // The root's watches: the record, the language and the theme mode.
  watch(appSpecProvider);
  watch(orvaneLocaleProvider);
  watch(themeModeProvider);
}

void OrvaneAppBridge::setDesktop(DesktopBrightness* desktop) {
  if (desktop == desktop_) return;
  if (desktop_) disconnect(desktop_, nullptr, this, nullptr);
  desktop_ = desktop;
  if (desktop_) {
    connect(desktop_, &DesktopBrightness::prefersDarkChanged, this, &OrvaneAppBridge::updateDark);
  }
  emit desktopChanged();
  updateDark();
}

void OrvaneAppBridge::rebuild() {
  const auto spec = container()->read(appSpecProvider);
  const OrvaneLocale language = container()->read(orvaneLocaleProvider);
  const ThemeMode mode = container()->read(themeModeProvider);
  const OrvaneAppSettings settings = buildOrvaneApp(*spec, language, mode);
  themeMode_ = settings.themeMode;

  // The toolkit's own locale is exactly the current language.
  const QString code = qText(settings.locale);
  QLocale::setDefault(QLocale(code));
  if (QQmlEngine* engine = qmlEngine(this)) engine->setUiLanguage(code);

  QStringList supported;
  for (const auto& locale : settings.supportedLocales) supported << qText(locale);

  assign(title_, qText(settings.title), &OrvaneAppBridge::titleChanged);
  assign(lightScheme_, ThemeColors::of(settings.lightTheme.colorScheme),
         &OrvaneAppBridge::lightSchemeChanged);
  assign(darkScheme_, ThemeColors::of(settings.darkTheme.colorScheme),
         &OrvaneAppBridge::darkSchemeChanged);
  assign(themeChangeDuration_, settings.themeChangeMilliseconds,
         &OrvaneAppBridge::themeChangeDurationChanged);
  assign(locale_, code, &OrvaneAppBridge::localeChanged);
  assign(supportedLocales_, supported, &OrvaneAppBridge::supportedLocalesChanged);
  assign(toolkitTexts_, toolkitTextsOf(*settings.toolkitStrings),
         &OrvaneAppBridge::toolkitTextsChanged);
  updateDark();
}

void OrvaneAppBridge::updateDark() {
  const bool dark = themeMode_ && drawsDark(*themeMode_, desktop_ && desktop_->prefersDark());
  assign(dark_, dark, &OrvaneAppBridge::darkChanged);
  emitAssigned();
}

}  // namespace orvane
