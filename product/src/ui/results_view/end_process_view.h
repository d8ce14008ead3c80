#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "product/src/ui/results_view/act_phase.h"

namespace velkin {

// Ending a row's process: the confirmation, then what came of it, in the current language.
struct EndProcessView {
  Q_GADGET
  QML_VALUE_TYPE(endProcessView)

  // An ActPhase.Phase; QML compares it with the namespace's values.
  Q_PROPERTY(int phase READ phaseValue)
  Q_PROPERTY(QString title MEMBER title)
  // For a relay: that it only passes the port on, and what holds it behind; else empty.
  Q_PROPERTY(QString relayNote MEMBER relayNote)
  // ProcessDetailLine values: the process's name, PID and path, and where it runs when that is
  // a WSL distribution or a container.
  Q_PROPERTY(QVariantList lines MEMBER lines)
  // The other processes that hold the same sockets and end with it, under their heading (none
  // for most), and those that cannot be ended and keep the port open.
  Q_PROPERTY(QString holdersHeading MEMBER holdersHeading)
  Q_PROPERTY(QStringList holders MEMBER holders)
  Q_PROPERTY(QStringList kept MEMBER kept)
  // The sockets they hold: the first few, and how many more.
  Q_PROPERTY(QString portsHeading MEMBER portsHeading)
  Q_PROPERTY(QStringList ports MEMBER ports)
  // "Also end its N child processes"; empty when it has none. The sockets the children hold
  // beyond those above, under their heading (none for most).
  Q_PROPERTY(QString alsoChildrenText MEMBER alsoChildrenText)
  Q_PROPERTY(QString childPortsHeading MEMBER childPortsHeading)
  Q_PROPERTY(QStringList childPorts MEMBER childPorts)
  // While the processes are asked to end and waited for (Working): that Velkin waits.
  Q_PROPERTY(QString waitingText MEMBER waitingText)
  Q_PROPERTY(QString cancelText MEMBER cancelText)
  Q_PROPERTY(QString endProcessText MEMBER endProcessText)
  Q_PROPERTY(QString message MEMBER message)
  // The outcome's buttons and command; each empty when it does not apply.
  Q_PROPERTY(QString endNowText MEMBER endNowText)
  Q_PROPERTY(QString command MEMBER command)
  Q_PROPERTY(QString copyCommandText MEMBER copyCommandText)
  Q_PROPERTY(QString restartAsAdministratorText MEMBER restartAsAdministratorText)
  Q_PROPERTY(QString endAsAdministratorText MEMBER endAsAdministratorText)
  Q_PROPERTY(QString closeText MEMBER closeText)

 public:
  ActPhase::Phase phase = ActPhase::Phase::Closed;
  int phaseValue() const { return int(phase); }
  QString title;
  QString relayNote;
  QVariantList lines;
  QString holdersHeading;
  QStringList holders;
  QStringList kept;
  QString portsHeading;
  QStringList ports;
  QString alsoChildrenText;
  QString childPortsHeading;
  QStringList childPorts;
  QString waitingText;
  QString cancelText;
  QString endProcessText;
  QString message;
  QString endNowText;
  QString command;
  QString copyCommandText;
  QString restartAsAdministratorText;
  QString endAsAdministratorText;
  QString closeText;

  friend bool operator==(const EndProcessView&, const EndProcessView&) = default;
};

}  // namespace velkin
