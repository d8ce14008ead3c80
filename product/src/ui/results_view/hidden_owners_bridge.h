#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "product/src/ui/results_view/act_phase.h"
#include "product/src/ui/results_view/results_area_bridge.h"

namespace velkin {

// Asking the administrator's helper for the owners of the sockets hidden from the user.
struct HiddenOwnersView {
  Q_GADGET
  QML_VALUE_TYPE(hiddenOwnersView)

  // An ActPhase.Phase: Working while polkit asks for the rights, Outcome for why nothing was
  // shown, Closed when nothing is shown.
  Q_PROPERTY(int phase READ phaseValue)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString message MEMBER message)
  // The command that shows the owners as root, and its copy button's name.
  Q_PROPERTY(QString command MEMBER command)
  Q_PROPERTY(QString copyCommandText MEMBER copyCommandText)
  Q_PROPERTY(QString closeText MEMBER closeText)

 public:
  ActPhase::Phase phase = ActPhase::Phase::Closed;
  int phaseValue() const { return int(phase); }
  QString title;
  QString message;
  QString command;
  QString copyCommandText;
  QString closeText;

  friend bool operator==(const HiddenOwnersView&, const HiddenOwnersView&) = default;
};

// "Show owners (administrator)…" of a row whose process is not visible to the user: runs the
// administrator's helper, keeps the owners it reveals until the program closes (every scan fills
// its hidden rows in from them) and scans again. Where polkit or its agent is missing, it says
// so and names the command that shows them as root.
class HiddenOwnersBridge : public orvane::ProviderBridge {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_PROPERTY(
      velkin::ResultsAreaBridge* results READ results WRITE setResults NOTIFY resultsChanged FINAL)
  Q_PROPERTY(QString entryText READ entryText NOTIFY entryTextChanged FINAL)
  Q_PROPERTY(velkin::HiddenOwnersView view READ view NOTIFY viewChanged FINAL)

  explicit HiddenOwnersBridge(QObject* parent = nullptr);

  ResultsAreaBridge* results() const { return results_; }
  void setResults(ResultsAreaBridge* results);
  QString entryText() const { return entryText_; }
  HiddenOwnersView view() const { return view_; }

  // Whether the row at `row` offers it: its process is not visible, and there is a helper.
  Q_INVOKABLE bool offered(int row) const;
  // Asks for the owners; started follows at once, then ownersShown, or `view` says why not.
  Q_INVOKABLE bool showOwners(int row);

 signals:
  void resultsChanged();
  void entryTextChanged();
  void viewChanged();
  void started();
  // The owners are filled in: `message` says how many.
  void ownersShown(const QString& message);

 protected:
  void rebuild() override;

 private:
  QPointer<ResultsAreaBridge> results_;
  QString entryText_;
  HiddenOwnersView view_;
};

}  // namespace velkin
