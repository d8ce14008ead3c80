#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "product/src/logic/models/ports_state.h"
#include "product/src/ui/results_view/end_process_view.h"
#include "product/src/ui/results_view/process_ending_view_model.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// Ending one row's process: the confirmation, the ending with its wait, and what came of it, as
// an EndProcessView in the current language. One ending at a time.
class ProcessEndingSession : public QObject {
  Q_OBJECT

 public:
  explicit ProcessEndingSession(QObject* parent = nullptr) : QObject(parent) {}

  // Whether ending is offered for `row`; when not, why, as a short message.
  static bool offered(const PortRow& row, runtime::ProviderContainer& container);
  static QString refusal(const PortRow& row, runtime::ProviderContainer& container);

  // Builds the confirmation for ending `row`'s process, with its children as `scan` shows them;
  // confirmationReady follows.
  void ask(const PortRow& row, const std::vector<PortRow>& scan,
           runtime::ProviderContainer& container);
  // Ends the confirmed process (with its children when chosen), or forces the one still running,
  // or ends it through the administrator's helper in the manner last asked. The view shows the
  // wait, then the outcome; or ended() follows when the list no longer shows what is there.
  void confirm(bool withChildren);
  void force();
  void endAsAdministrator();
  // Starts this program again with administrator rights.
  static void restartAsAdministrator(runtime::ProviderContainer& container);

  const EndProcessView& view() const { return view_; }

 signals:
  void changed();
  void confirmationReady();
  // The process is gone or was never there as listed: `message` says so, and the list scans again.
  void ended(const QString& message);

 private:
  void run(EndManner manner, bool asAdministrator = false);
  void show(EndProcessView view);

  runtime::ProviderContainer* container_ = nullptr;
  std::optional<EndConfirmation> confirmation_;
  bool withChildren_ = false;
  EndManner manner_ = EndManner::ask;
  EndProcessView view_;
};

}  // namespace velkin
