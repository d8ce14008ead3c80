#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <optional>

#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "product/src/ui/results_view/act_phase.h"
#include "product/src/ui/results_view/connection_closing_view_model.h"
#include "product/src/ui/results_view/results_area_bridge.h"

namespace velkin {

// Closing a row's connection: the confirmation, then what came of it, in the current language.
struct CloseConnectionView {
  Q_GADGET
  QML_VALUE_TYPE(closeConnectionView)

  // An ActPhase.Phase: Confirm for the confirmation, Working while it is being closed, Outcome for
  // what came of it when the connection is still listed, Closed when nothing is shown.
  Q_PROPERTY(int phase READ phaseValue)
  Q_PROPERTY(QString title MEMBER title)
  // ProcessDetailLine values: both ends, the process and the state.
  Q_PROPERTY(QVariantList lines MEMBER lines)
  Q_PROPERTY(QString note MEMBER note)
  Q_PROPERTY(QString cancelText MEMBER cancelText)
  Q_PROPERTY(QString closeConnectionText MEMBER closeConnectionText)
  Q_PROPERTY(QString message MEMBER message)
  // The outcome's command and buttons; each empty when it does not apply.
  Q_PROPERTY(QString command MEMBER command)
  Q_PROPERTY(QString copyCommandText MEMBER copyCommandText)
  Q_PROPERTY(QString closeAsAdministratorText MEMBER closeAsAdministratorText)
  Q_PROPERTY(QString restartAsAdministratorText MEMBER restartAsAdministratorText)
  Q_PROPERTY(QString endProcessText MEMBER endProcessText)
  Q_PROPERTY(QString closeText MEMBER closeText)

 public:
  ActPhase::Phase phase = ActPhase::Phase::Closed;
  int phaseValue() const { return int(phase); }
  QString title;
  QVariantList lines;
  QString note;
  QString cancelText;
  QString closeConnectionText;
  QString message;
  QString command;
  QString copyCommandText;
  QString closeAsAdministratorText;
  QString restartAsAdministratorText;
  QString endProcessText;
  QString closeText;

  friend bool operator==(const CloseConnectionView&, const CloseConnectionView&) = default;
};

// Brings closing a connection to the list view: which rows offer it, the confirmation, the close
// and the scan that confirms it. It reads the rows through the list's bridge (`results`).
class ConnectionClosingBridge : public orvane::ProviderBridge {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_PROPERTY(
      velkin::ResultsAreaBridge* results READ results WRITE setResults NOTIFY resultsChanged FINAL)
  // The row actions' entry.
  Q_PROPERTY(QString entryText READ entryText NOTIFY entryTextChanged FINAL)
  Q_PROPERTY(velkin::CloseConnectionView closing READ closing NOTIFY closingChanged FINAL)

  explicit ConnectionClosingBridge(QObject* parent = nullptr);

  ResultsAreaBridge* results() const { return results_; }
  void setResults(ResultsAreaBridge* results);
  QString entryText() const { return entryText_; }
  CloseConnectionView closing() const { return closing_; }

  // Whether closing is offered for the list's row at `row`: a TCP connection that is not
  // listening.
  Q_INVOKABLE bool offered(int row) const;
  // Builds the confirmation for the connection of `row`; confirmationReady follows. False, and
  // nothing follows, when it is not offered.
  Q_INVOKABLE bool askToClose(int row);
  // Closes the confirmed connection, or tries again through the administrator's helper. When
  // the list no longer shows it, connectionClosed follows; otherwise `closing` shows the outcome.
  Q_INVOKABLE void confirmClose();
  Q_INVOKABLE void closeAsAdministrator();

 signals:
  void resultsChanged();
  void entryTextChanged();
  void closingChanged();
  void confirmationReady();
  // The connection is gone: `message` says so, and the list scans again.
  void connectionClosed(const QString& message);

 protected:
  void rebuild() override;

 private:
  void runClose(bool asAdministrator);

  QPointer<ResultsAreaBridge> results_;
  QString entryText_;
  std::optional<CloseConfirmation> confirmation_;
  CloseConnectionView closing_;
};

}  // namespace velkin
