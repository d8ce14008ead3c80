#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

#include "product/src/ui/results_view/results_view_model.h"

namespace velkin {

// Live mode's scans: once a second while live mode is on, the list is shown and the window is on
// screen (not minimized, not hidden); one at once when it is switched on or comes back on screen.
// The window is that of the item the parent sits in.
class LiveScanning : public QObject {
  Q_OBJECT

 public:
  explicit LiveScanning(QObject* parent);

  // Live mode and the view shown, as they are now.
  void follow(bool live, ResultsView view);

 signals:
  // A scan is due.
  void scanDue();

 private:
  // One scan now when scanning should start, and the timer while it should run.
  void update();
  void tick();
  // Whether the window is on screen, and watching it.
  bool windowShown() const;
  void watchWindow();
  // The window of the item the parent sits in; none for a bridge alone.
  QQuickWindow* window() const;

  bool live_ = false;
  ResultsView view_ = ResultsView::loading;
  QTimer timer_;
  QPointer<QWindow> watchedWindow_;
};

}  // namespace velkin
