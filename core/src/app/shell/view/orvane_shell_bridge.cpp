#include "core/src/app/shell/view/orvane_shell_bridge.h"

#include <QtGlobal>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/app_providers/theme_mode.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "core/src/app/shell/links.h"
#include "core/src/app/shell/view/open_source_notices.h"
#include "core/src/app/shell_strings/orvane_shell_strings.h"

namespace orvane {

namespace {

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The icon set's name of the theme button's icon.
QString glyphOf(ThemeButtonIcon icon) {
  switch (icon) {
    case ThemeButtonIcon::darkMode:
      return QStringLiteral("dark_mode");
    case ThemeButtonIcon::brightnessAuto:
      return QStringLiteral("brightness_auto");
    case ThemeButtonIcon::lightMode:
      break;
  }
  return QStringLiteral("light_mode");
}

}  // namespace

OrvaneShellBridge::OrvaneShellBridge(QObject* parent)
    : ProviderBridge(parent),
      opener_([](std::string url) { return openUrl(std::move(url)); }),
      clock_([] { return std::chrono::system_clock::now(); }) {}

void OrvaneShellBridge::attached(runtime::ProviderContainer& container) {
  container_ = &container;
  // The shell's four watches; every change rebuilds the whole content.
  const auto onChange = [this] { rebuild(); };
  subscriptions_.push_back(container.listen(appSpecProvider, onChange));
  subscriptions_.push_back(container.listen(themeModeProvider, onChange));
  subscriptions_.push_back(container.listen(orvaneLocaleProvider, onChange));
  subscriptions_.push_back(container.listen(orvaneShellStringsProvider, onChange));
  rebuild();
}

void OrvaneShellBridge::rebuild() {
  spec_ = container_->read(appSpecProvider);
  const ThemeMode mode = container_->read(themeModeProvider);
  const OrvaneLocale language = container_->read(orvaneLocaleProvider);
  strings_ = container_->read(orvaneShellStringsProvider);
  content_ = buildShell(*spec_, mode, language, *strings_);

  QVariantList languages;
  for (const LanguageMenuEntry& entry : content_->languages) {
    languages.append(QVariantMap{{"code", qText(localeCode(entry.locale))},
                                 {"label", QString::fromStdString(entry.label)}});
  }
  const bool languagesChanged = languages != languages_;
  languages_ = std::move(languages);

  emit changed();
  if (languagesChanged) emit this->languagesChanged();
}

QString OrvaneShellBridge::title() const {
  return content_ ? QString::fromStdString(content_->title) : QString();
}

QString OrvaneShellBridge::versionLabel() const {
  return content_ ? QString::fromStdString(content_->versionLabel) : QString();
}

QString OrvaneShellBridge::themeIcon() const {
  return content_ ? glyphOf(content_->themeButton.icon) : QString();
}

QString OrvaneShellBridge::themeToolTip() const {
  return content_ ? QString::fromStdString(content_->themeButton.tooltip) : QString();
}

QString OrvaneShellBridge::languageToolTip() const {
  return content_ ? QString::fromStdString(content_->languageTooltip) : QString();
}

int OrvaneShellBridge::currentLanguage() const {
  if (!content_) return -1;
  for (std::size_t i = 0; i < content_->languages.size(); ++i) {
    if (content_->languages[i].checked) return int(i);
  }
  return -1;
}

QString OrvaneShellBridge::aboutLabel() const {
  return content_ ? QString::fromStdString(content_->aboutEntryLabel) : QString();
}

QString OrvaneShellBridge::aboutValue() {
  return qText(kAboutEntryValue);
}

QString OrvaneShellBridge::footerText() const {
  return content_ ? QString::fromStdString(content_->footer.text) : QString();
}

QString OrvaneShellBridge::footerUrl() const {
  return content_ ? QString::fromStdString(content_->footer.url) : QString();
}

void OrvaneShellBridge::toggleTheme() {
  if (!container_) return;
  // Not waited for: the new mode reaches the screen through the watched provider.
  runtime::Future<void> done = container_->notifier(themeModeProvider).toggle();
}

void OrvaneShellBridge::chooseLanguage(int index) {
  if (!container_ || index < 0 || index >= int(kOrvaneLocales.size())) return;
  runtime::Future<void> done =
      container_->notifier(orvaneLocaleProvider).set(kOrvaneLocales[std::size_t(index)]);
}

bool OrvaneShellBridge::opensAbout(const QString& value) const {
  return opensAboutDialog(value.toStdString());
}

void OrvaneShellBridge::openFooter() {
  if (content_) open(content_->footer.url);
}

void OrvaneShellBridge::openSiteLink() {
  if (spec_) open(aboutSiteLinkTarget(*spec_));
}

void OrvaneShellBridge::open(const std::string& url) {
  // Not waited for and not caught: a failure goes to the runtime's unhandled error report when
  // this last handle of the result goes away.
  runtime::Future<void> done = opener_(url);
}

QVariantMap OrvaneShellBridge::aboutContent() const {
  if (!spec_ || !strings_) return {};
  const AboutContent about = aboutContentFor(*spec_, *strings_, localYear(clock_()));
  return {{"name", QString::fromStdString(about.name)},
          {"version", QString::fromStdString(about.version)},
          {"siteUrl", QString::fromStdString(about.siteUrl)},
          {"siteLinkTarget", QString::fromStdString(about.siteLinkTarget)},
          {"freeToUse", QString::fromStdString(about.freeToUse)},
          {"legalLine", QString::fromStdString(about.legalLine)}};
}

QVariantList OrvaneShellBridge::openSourceNotices() {
  QVariantList notices;
  for (const OpenSourceNotice& notice : orvane::openSourceNotices(qVersion())) {
    notices.append(QVariantMap{{"component", QString::fromStdString(notice.component)},
                               {"version", QString::fromStdString(notice.version)},
                               {"license", QString::fromStdString(notice.license)},
                               {"text", QString::fromStdString(notice.text)}});
  }
  return notices;
}

}  // namespace orvane
