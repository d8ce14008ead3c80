#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "core/src/ui/provider_bridge/provider_scope.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/logic/models/ports_state.h"
#include "product/src/ui/results_view/port_list_model.h"
#include "product/src/ui/results_view/results_view_model.h"

namespace velkin {

// Brings the port list screen's state to its views. It watches the port list and the screen's
// texts and rebuilds on every change of either: the view to show, the message, the count line,
// the switch, the texts, and the rows of the list (the filtered rows, worked out once per
// build). The views' actions go to the ports controller and to the clipboard.
class ResultsAreaModel : public orvane::ProviderBridge {
  Q_OBJECT
  QML_NAMED_ELEMENT(ResultsAreaModel)

  // "loading", "failed", "emptyScan" or "list"; signalled only when it changes.
  Q_PROPERTY(QString view READ view NOTIFY viewChanged)
  // The failed and empty-scan views' message: icon ("error_outline" or "lan_outline"), title,
  // subtitle (left out when absent) and actionLabel. Empty in the other views.
  Q_PROPERTY(QVariantMap message READ message NOTIFY changed)
  // The list view's count line and switch.
  Q_PROPERTY(QString countLine READ countLine NOTIFY changed)
  Q_PROPERTY(bool showAll READ showAll NOTIFY changed)
  // The rows of the list view (none in the other views).
  Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
  Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
  // The texts of the current language.
  Q_PROPERTY(QString loadingText READ loadingText NOTIFY changed)
  Q_PROPERTY(QString showAllText READ showAllText NOTIFY changed)
  Q_PROPERTY(QString refreshText READ refreshText NOTIFY changed)
  Q_PROPERTY(QString searchHint READ searchHint NOTIFY changed)
  Q_PROPERTY(QString noMatchesText READ noMatchesText NOTIFY changed)
  Q_PROPERTY(QString copiedText READ copiedText NOTIFY changed)

 public:
  explicit ResultsAreaModel(QObject* parent = nullptr);

  QString view() const;
  QVariantMap message() const;
  QString countLine() const { return countLine_; }
  bool showAll() const { return content_ && content_->showAll; }
  QAbstractItemModel* rows() { return &rows_; }
  int rowCount() const { return rows_.rowCount(); }
  QString loadingText() const { return text(&AppStrings::loading); }
  QString showAllText() const { return text(&AppStrings::showAll); }
  QString refreshText() const { return text(&AppStrings::refresh); }
  QString searchHint() const { return text(&AppStrings::searchHint); }
  QString noMatchesText() const { return text(&AppStrings::noMatches); }
  QString copiedText() const { return text(&AppStrings::copied); }

  // Starts a scan; does not wait for it.
  Q_INVOKABLE void load();
  // The search field's whole text as typed.
  Q_INVOKABLE void setQuery(const QString& text);
  Q_INVOKABLE void setShowAll(bool showAll);
  // Puts `text` on the clipboard. Once the clipboard holds it, and only if `row` is then still
  // on screen, asks for the confirmation `confirmation` through copyConfirmed.
  Q_INVOKABLE void copyRow(QQuickItem* row, const QString& text, const QString& confirmation);

 signals:
  void viewChanged();
  void changed();
  // A copied row's confirmation, to be shown as a short message.
  void copyConfirmed(const QString& text);

 protected:
  void attached(runtime::ProviderContainer& container) override;

 private:
  void rebuild();
  QString text(std::string_view AppStrings::*member) const;

  runtime::ProviderContainer* container_ = nullptr;
  std::shared_ptr<const PortsState> state_;  // the state the rows were made from
  const AppStrings* strings_ = nullptr;
  std::optional<ResultsAreaContent> content_;
  QString countLine_;
  PortListModel rows_;
  std::vector<runtime::Subscription> subscriptions_;
};

}  // namespace velkin
