#include "core/src/app/shell/view/orvane_shell_bridge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QtGlobal>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/app_providers/theme_mode.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "core/src/app/shell/links.h"
#include "core/src/app/shell/view/open_source_notices.h"
#include "core/src/app/shell/view/shell_view_model.h"
#include "runtime/async/event_loop.h"

namespace orvane {

namespace {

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
      clock_([] { return std::chrono::system_clock::now(); }) {
  // The shell's four watches; every change rebuilds the whole content.
  watch(appSpecProvider);
  watch(themeModeProvider);
  watch(orvaneLocaleProvider);
  watch(orvaneShellStringsProvider);
}

void OrvaneShellBridge::rebuild() {
  spec_ = container()->read(appSpecProvider);
  const ThemeMode mode = container()->read(themeModeProvider);
  const OrvaneLocale language = container()->read(orvaneLocaleProvider);
  strings_ = container()->read(orvaneShellStringsProvider);
  // The store does not change while the program runs, nor does what it says of itself.
  const ShellContent content = buildShell(*spec_, mode, language, *strings_,
                                          container()->read(settingsServiceProvider)->notSaved());
  footerAddress_ = content.footer.url;

  QVariantList languages;
  int current = -1;
  for (const LanguageMenuEntry& entry : content.languages) {
    if (entry.checked) current = int(languages.size());
    languages.append(
        QVariant::fromValue(ShellLanguage{qText(localeCode(entry.locale)), qText(entry.label)}));
  }

  assign(title_, qText(content.title), &OrvaneShellBridge::titleChanged);
  assign(versionLabel_, qText(content.versionLabel), &OrvaneShellBridge::versionLabelChanged);
  assign(themeIcon_, glyphOf(content.themeButton.icon), &OrvaneShellBridge::themeIconChanged);
  assign(themeToolTip_, qText(content.themeButton.tooltip),
         &OrvaneShellBridge::themeToolTipChanged);
  assign(currentTheme_, qText(content.themeButton.current),
         &OrvaneShellBridge::currentThemeChanged);
  assign(languageToolTip_, qText(content.languageTooltip),
         &OrvaneShellBridge::languageToolTipChanged);
  assign(languages_, std::move(languages), &OrvaneShellBridge::languagesChanged);
  assign(currentLanguage_, current, &OrvaneShellBridge::currentLanguageChanged);
  assign(aboutLabel_, qText(content.aboutEntryLabel), &OrvaneShellBridge::aboutLabelChanged);
  assign(footerText_, qText(content.footer.text), &OrvaneShellBridge::footerTextChanged);
  assign(footerUrl_, qText(content.footer.url), &OrvaneShellBridge::footerUrlChanged);
  assign(settingsNotice_, qText(content.settingsNotice), &OrvaneShellBridge::settingsNoticeChanged);
  emitAssigned();
}

void OrvaneShellBridge::toggleTheme() {
  if (!container()) return;
  // Not waited for: the new mode reaches the screen through the watched provider.
  runtime::Future<void> done = container()->notifier(themeModeProvider).toggle();
}

void OrvaneShellBridge::chooseLanguage(int index) {
  if (!container() || index < 0 || index >= int(kOrvaneLocales.size())) return;
  runtime::Future<void> done =
      container()->notifier(orvaneLocaleProvider).set(kOrvaneLocales[std::size_t(index)]);
}

void OrvaneShellBridge::openFooter() {
  if (container()) open(footerAddress_);
}

void OrvaneShellBridge::openSiteLink() {
  if (spec_) open(aboutSiteLinkTarget(*spec_));
}

void OrvaneShellBridge::open(const std::string& url) {
  // Not waited for: when no program opened it, the window says so, with the address to copy.
  const runtime::Future<void> done = opener_(url);
  done.whenSettled(
      [self = QPointer<OrvaneShellBridge>(this), url](const runtime::Future<void>& result) {
        const std::exception_ptr error = result.error();
        if (!error || !self || !self->strings_) return;
        const OpenFailureContent failure =
            linkNotOpened(url, runtime::errorText(error), *self->strings_);
        emit self->openFailed(OpenFailure{qText(failure.title), qText(failure.hint),
                                          qText(failure.value), qText(failure.reason),
                                          qText(failure.copyLabel), qText(failure.copiedLabel)});
      });
}

void OrvaneShellBridge::copyText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

AboutDialogContent OrvaneShellBridge::aboutContent() const {
  if (!spec_ || !strings_) return {};
  const AboutContent about = aboutContentFor(*spec_, *strings_, localYear(clock_()));
  return {qText(about.name),           qText(about.version),   qText(about.siteUrl),
          qText(about.siteLinkTarget), qText(about.freeToUse), qText(about.legalLine)};
}

QVariantList OrvaneShellBridge::openSourceNotices() const {
  QVariantList notices;
  if (!strings_) return notices;
  for (const OpenSourceNotice& notice : orvane::openSourceNotices(qVersion(), *strings_)) {
    notices.append(
        QVariant::fromValue(OpenSourceNoticeEntry{qText(notice.component), qText(notice.version),
                                                  qText(notice.license), qText(notice.text)}));
  }
  return notices;
}

}  // namespace orvane
