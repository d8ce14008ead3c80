#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/src/app/app_providers/app_spec.h"
#include "core/src/app/shell_strings/orvane_shell_strings.h"
#include "core/src/ui/controls/open_failure.h"
#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "runtime/async/future.h"

namespace orvane {

// One entry of the language menu.
struct ShellLanguage {
  Q_GADGET
  QML_VALUE_TYPE(shellLanguage)

  Q_PROPERTY(QString code MEMBER code)    // the language code, e.g. "de"
  Q_PROPERTY(QString label MEMBER label)  // the display name

 public:
  QString code;
  QString label;

  friend bool operator==(const ShellLanguage&, const ShellLanguage&) = default;
};

// The About dialog's content at the moment it opens.
struct AboutDialogContent {
  Q_GADGET
  QML_VALUE_TYPE(aboutDialogContent)

  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString version MEMBER version)  // without the "v"
  Q_PROPERTY(QString siteUrl MEMBER siteUrl)  // shown in full, as configured
  // What the site link opens: the address with its campaign parameters.
  Q_PROPERTY(QString siteLinkTarget MEMBER siteLinkTarget)
  Q_PROPERTY(QString freeToUse MEMBER freeToUse)
  Q_PROPERTY(QString legalLine MEMBER legalLine)

 public:
  QString name;
  QString version;
  QString siteUrl;
  QString siteLinkTarget;
  QString freeToUse;
  QString legalLine;

  friend bool operator==(const AboutDialogContent&, const AboutDialogContent&) = default;
};

// One component that ships with the program, as the licence page lists it.
struct OpenSourceNoticeEntry {
  Q_GADGET
  QML_VALUE_TYPE(openSourceNoticeEntry)

  Q_PROPERTY(QString component MEMBER component)
  Q_PROPERTY(QString version MEMBER version)
  Q_PROPERTY(QString license MEMBER license)
  Q_PROPERTY(QString text MEMBER text)

 public:
  QString component;
  QString version;
  QString license;
  QString text;

  friend bool operator==(const OpenSourceNoticeEntry&, const OpenSourceNoticeEntry&) = default;
};

// Brings the window shell's content to QML: it watches the application record, the theme mode,
// the interface language and the shell texts, and rebuilds the content whenever one of them
// changes. The user's choices go to the theme and language controllers and to the address
// opener; none of them is waited for. An address that no program opened is said in the window
// (openFailed); a failing settings write is left to the runtime's report of unhandled
// asynchronous errors.
// The names that QML sees are written in full: the type registration of Qt 6.4 does not look
// them up in the enclosing namespace.
class OrvaneShellBridge : public orvane::ProviderBridge {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(QString versionLabel READ versionLabel NOTIFY versionLabelChanged)
  // The icon set's name of the theme button's icon, and its tooltip.
  Q_PROPERTY(QString themeIcon READ themeIcon NOTIFY themeIconChanged)
  Q_PROPERTY(QString themeToolTip READ themeToolTip NOTIFY themeToolTipChanged)
  // The theme in use, for a screen reader.
  Q_PROPERTY(QString currentTheme READ currentTheme NOTIFY currentThemeChanged)
  Q_PROPERTY(QString languageToolTip READ languageToolTip NOTIFY languageToolTipChanged)
  // One ShellLanguage per language, in menu order. Replaced only when an entry changes, so the
  // menu's entries outlive a change of language.
  Q_PROPERTY(QVariantList languages READ languages NOTIFY languagesChanged)
  // The index of the entry with the check mark: the current language.
  Q_PROPERTY(int currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
  Q_PROPERTY(QString aboutLabel READ aboutLabel NOTIFY aboutLabelChanged)
  Q_PROPERTY(QString footerText READ footerText NOTIFY footerTextChanged)
  Q_PROPERTY(QString footerUrl READ footerUrl NOTIFY footerUrlChanged)
  // Why the settings are kept in memory only, in the interface language; "" when they are saved.
  Q_PROPERTY(QString settingsNotice READ settingsNotice NOTIFY settingsNoticeChanged)

 public:
  using UrlOpener = std::function<runtime::Future<void>(std::string)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  explicit OrvaneShellBridge(QObject* parent = nullptr);

  QString title() const { return title_; }
  QString versionLabel() const { return versionLabel_; }
  QString themeIcon() const { return themeIcon_; }
  QString themeToolTip() const { return themeToolTip_; }
  QString currentTheme() const { return currentTheme_; }
  QString languageToolTip() const { return languageToolTip_; }
  QVariantList languages() const { return languages_; }
  int currentLanguage() const { return currentLanguage_; }
  QString aboutLabel() const { return aboutLabel_; }
  QString footerText() const { return footerText_; }
  QString footerUrl() const { return footerUrl_; }
  QString settingsNotice() const { return settingsNotice_; }

  // Moves the theme mode to the next one of the cycle.
  Q_INVOKABLE void toggleTheme();
  // Makes the language at `index` of the menu current (and stores it, also when it is current).
  Q_INVOKABLE void chooseLanguage(int index);
  // Opens the footer's feedback address.
  Q_INVOKABLE void openFooter();
  // Opens the site address of the About dialog with its campaign parameters.
  Q_INVOKABLE void openSiteLink();
  // The About dialog's content, with the local year of this moment.
  Q_INVOKABLE orvane::AboutDialogContent aboutContent() const;
  // Puts `text` on the clipboard.
  Q_INVOKABLE static void copyText(const QString& text);
  // The components that ship with the program, in the interface language of this moment: one
  // OpenSourceNoticeEntry each.
  Q_INVOKABLE QVariantList openSourceNotices() const;

  // How addresses are opened (the default browser) and where the time comes from (the system
  // clock); tests replace them.
  void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
  void setClock(Clock clock) { clock_ = std::move(clock); }

 signals:
  void titleChanged();
  void versionLabelChanged();
  void themeIconChanged();
  void themeToolTipChanged();
  void currentThemeChanged();
  void languageToolTipChanged();
  void languagesChanged();
  void currentLanguageChanged();
  void aboutLabelChanged();
  void footerTextChanged();
  void footerUrlChanged();
  void settingsNoticeChanged();
  // No program opened an address the user asked for: what the window says, with the address.
  void openFailed(orvane::OpenFailure failure);

 protected:
  void rebuild() override;

 private:
  void open(const std::string& url);

  std::shared_ptr<const AppSpec> spec_;
  const OrvaneShellStrings* strings_ = nullptr;
  std::string footerAddress_;
  QString title_;
  QString versionLabel_;
  QString themeIcon_;
  QString themeToolTip_;
  QString currentTheme_;
  QString languageToolTip_;
  QVariantList languages_;
  int currentLanguage_ = -1;
  QString aboutLabel_;
  QString footerText_;
  QString footerUrl_;
  QString settingsNotice_;
  UrlOpener opener_;
  Clock clock_;
};

}  // namespace orvane
