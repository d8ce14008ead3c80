#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/src/app/app_providers/app_spec.h"
#include "core/src/app/shell/view/shell_view_model.h"
#include "core/src/ui/provider_bridge/provider_scope.h"
#include "runtime/async/future.h"

namespace orvane {

// Brings the window shell's content to QML: it watches the application record, the theme mode,
// the interface language and the shell texts, and rebuilds the content whenever one of them
// changes. The user's choices go to the theme and language controllers and to the address
// opener; none of them is waited for, and their failures are left to the runtime's report of
// unhandled asynchronous errors.
class OrvaneShellBridge : public ProviderBridge {
  Q_OBJECT
  QML_NAMED_ELEMENT(OrvaneShellModel)

  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString versionLabel READ versionLabel NOTIFY changed)
  Q_PROPERTY(QString themeIcon READ themeIcon NOTIFY changed)
  Q_PROPERTY(QString themeToolTip READ themeToolTip NOTIFY changed)
  Q_PROPERTY(QString languageToolTip READ languageToolTip NOTIFY changed)
  // One map per language, in menu order: code, label. Replaced only when an entry changes, so
  // the menu's entries outlive a change of language.
  Q_PROPERTY(QVariantList languages READ languages NOTIFY languagesChanged)
  // The index of the entry with the check mark: the current language.
  Q_PROPERTY(int currentLanguage READ currentLanguage NOTIFY changed)
  Q_PROPERTY(QString aboutLabel READ aboutLabel NOTIFY changed)
  Q_PROPERTY(QString aboutValue READ aboutValue CONSTANT)
  Q_PROPERTY(QString footerText READ footerText NOTIFY changed)
  Q_PROPERTY(QString footerUrl READ footerUrl NOTIFY changed)

 public:
  using UrlOpener = std::function<runtime::Future<void>(std::string)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  explicit OrvaneShellBridge(QObject* parent = nullptr);

  QString title() const;
  QString versionLabel() const;
  QString themeIcon() const;
  QString themeToolTip() const;
  QString languageToolTip() const;
  QVariantList languages() const { return languages_; }
  int currentLanguage() const;
  QString aboutLabel() const;
  static QString aboutValue();
  QString footerText() const;
  QString footerUrl() const;

  // Moves the theme mode to the next one of the cycle.
  Q_INVOKABLE void toggleTheme();
  // Makes the language at `index` of the menu current (and stores it, also when it is current).
  Q_INVOKABLE void chooseLanguage(int index);
  // Whether the more menu's entry with `value` opens the About dialog.
  Q_INVOKABLE bool opensAbout(const QString& value) const;
  // Opens the footer's feedback address.
  Q_INVOKABLE void openFooter();
  // Opens the site address of the About dialog with its campaign parameters.
  Q_INVOKABLE void openSiteLink();
  // The About dialog's content, with the local year of this moment: name, version, siteUrl,
  // siteLinkTarget, freeToUse, legalLine.
  Q_INVOKABLE QVariantMap aboutContent() const;
  // The components that ship with the program: component, version, license, text.
  Q_INVOKABLE static QVariantList openSourceNotices();

  // How addresses are opened (the default browser) and where the time comes from (the system
  // clock); tests replace them.
  void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
  void setClock(Clock clock) { clock_ = std::move(clock); }

 signals:
  void changed();
  void languagesChanged();

 protected:
  void attached(runtime::ProviderContainer& container) override;

 private:
  void rebuild();
  void open(const std::string& url);

  runtime::ProviderContainer* container_ = nullptr;
  std::shared_ptr<const AppSpec> spec_;
  const OrvaneShellStrings* strings_ = nullptr;
  std::optional<ShellContent> content_;
  QVariantList languages_;
  std::vector<runtime::Subscription> subscriptions_;
  UrlOpener opener_;
  Clock clock_;
};

}  // namespace orvane
