#include "core/src/app/orvane_app/orvane_app_bridge.h"

#include <QColor>
#include <QLocale>
#include <QQmlEngine>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/locale/orvane_locale_controller.h"

namespace orvane {

namespace {
QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
}  // namespace

OrvaneAppBridge::OrvaneAppBridge(QObject* parent) : ProviderBridge(parent) {}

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

void OrvaneAppBridge::attached(runtime::ProviderContainer& container) {
  container_ = &container;
  // The root's watches: the record, the language and the theme mode.
  const auto onChange = [this] { rebuild(); };
  subscriptions_.push_back(container.listen(appSpecProvider, onChange));
  subscriptions_.push_back(container.listen(orvaneLocaleProvider, onChange));
  subscriptions_.push_back(container.listen(themeModeProvider, onChange));
  rebuild();
}

void OrvaneAppBridge::rebuild() {
  const auto spec = container_->read(appSpecProvider);
  const OrvaneLocale language = container_->read(orvaneLocaleProvider);
  const ThemeMode mode = container_->read(themeModeProvider);
  settings_ = buildOrvaneApp(*spec, language, mode);
  lightScheme_ = schemeColors(settings_->lightTheme.colorScheme);
  darkScheme_ = schemeColors(settings_->darkTheme.colorScheme);

  // The toolkit's own locale is exactly the current language.
  const QString code = QString::fromStdString(settings_->locale);
  QLocale::setDefault(QLocale(code));
  if (QQmlEngine* engine = qmlEngine(this)) engine->setUiLanguage(code);

  emit changed();
  updateDark();
}

void OrvaneAppBridge::updateDark() {
  const bool dark =
      settings_ && drawsDark(settings_->themeMode, desktop_ && desktop_->prefersDark());
  if (dark == dark_) return;
  dark_ = dark;
  emit darkChanged();
}

QString OrvaneAppBridge::title() const {
  return settings_ ? QString::fromStdString(settings_->title) : QString();
}

int OrvaneAppBridge::themeChangeDuration() const {
  return settings_ ? settings_->themeChangeMilliseconds : 0;
}

QString OrvaneAppBridge::locale() const {
  return settings_ ? QString::fromStdString(settings_->locale) : QString();
}

QStringList OrvaneAppBridge::supportedLocales() const {
  QStringList locales;
  if (settings_) {
    for (const auto& code : settings_->supportedLocales) locales << QString::fromStdString(code);
  }
  return locales;
}

QVariantMap OrvaneAppBridge::toolkitTexts() const {
  if (!settings_) return {};
  const ToolkitStrings& texts = *settings_->toolkitStrings;
  return {{"cut", qText(texts.cut)},           {"copy", qText(texts.copy)},
          {"paste", qText(texts.paste)},       {"selectAll", qText(texts.selectAll)},
          {"showMenu", qText(texts.showMenu)}, {"viewLicenses", qText(texts.viewLicenses)},
          {"close", qText(texts.close)},       {"licenses", qText(texts.licenses)}};
}

QVariantMap OrvaneAppBridge::schemeColors(const ColorScheme& scheme) {
  QVariantMap colors;
  for (const ColorSchemeRole& role : colorSchemeRoles()) {
    colors.insert(qText(role.name), QColor::fromRgba(scheme.*role.member));
  }
  return colors;
}

}  // namespace orvane
