#pragma once

#include <QObject>
#include <QString>

#include "product/src/logic/host_names/host_names.h"
#include "product/src/ui/results_view/live_rows.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// Save list…: asks where to save the rows the list shows, writes them there, and says how it
// went. One save at a time. The window asked over is that of the item the parent sits in.
class ListSaver : public QObject {
  Q_OBJECT

 public:
  explicit ListSaver(QObject* parent = nullptr) : QObject(parent) {}

  // Whether a save is under way: its dialog open, or its file being written.
  bool saving() const { return saving_; }
  // Saves the rows of `rows` that are still on the system, in their order, with the remote
  // names that `names` knows (none: the addresses alone); saved() follows, nothing when the user
  // cancels. Nothing while a save is under way.
  void save(const LiveRows& rows, const HostNames* names, runtime::ProviderContainer& container);

 signals:
  void savingChanged();
  // Where the rows went, or why they did not.
  void saved(const QString& message);

 private:
  bool saving_ = false;
};

}  // namespace velkin
