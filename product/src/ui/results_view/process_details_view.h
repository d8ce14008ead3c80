#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "product/src/ui/results_view/process_details_view_model.h"

namespace velkin {

// One field of the details view: its label, and its value or why it is absent (known false:
// nothing to copy).
struct ProcessDetailLine {
  Q_GADGET
  QML_VALUE_TYPE(processDetailLine)

  Q_PROPERTY(QString label MEMBER label)
  // As shown: a long value cut short (shortenedNote then says so).
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(bool known MEMBER known)
  // The name of the field's copy button (which copies the whole value: copyDetailsValue).
  Q_PROPERTY(QString copyName MEMBER copyName)
  // Under a value that was cut short: its length, and that it is copied whole; else empty.
  Q_PROPERTY(QString shortenedNote MEMBER shortenedNote)
  // Where the value's lines may break (ShownValue.Breaks): a command line between its
  // arguments, a path between its folders, anything else as words do.
  Q_PROPERTY(int breaks MEMBER breaks)

 public:
  QString label;
  QString value;
  bool known = false;
  QString copyName;
  QString shortenedNote;
  int breaks = 0;

  friend bool operator==(const ProcessDetailLine&, const ProcessDetailLine&) = default;
};

// The details view of a row's process, in the current language.
struct ProcessDetailsView {
  Q_GADGET
  QML_VALUE_TYPE(processDetailsView)

  Q_PROPERTY(QString title MEMBER title)
  // ProcessDetailLine values, in reading order.
  Q_PROPERTY(QVariantList lines MEMBER lines)
  Q_PROPERTY(QString portsHeading MEMBER portsHeading)
  // Each socket the process holds, and all of them as one text.
  Q_PROPERTY(QStringList ports MEMBER ports)
  Q_PROPERTY(QString portsText MEMBER portsText)
  Q_PROPERTY(QString copyPortsName MEMBER copyPortsName)
  // The other processes that hold the row's socket, under their heading; none for most.
  Q_PROPERTY(QString holdersHeading MEMBER holdersHeading)
  Q_PROPERTY(QStringList holders MEMBER holders)
  // Why the ports of Windows' System process belong to Windows; empty for any other process.
  Q_PROPERTY(QString note MEMBER note)
  // A relay's process: that it only passes the port on, and what holds it behind; and the command
  // that stops the container behind it, under its heading, with its copy button's name. Each
  // empty for any other process.
  Q_PROPERTY(QString relayNote MEMBER relayNote)
  Q_PROPERTY(QString relayCommand MEMBER relayCommand)
  Q_PROPERTY(QString relayCommandHeading MEMBER relayCommandHeading)
  Q_PROPERTY(QString copyCommandName MEMBER copyCommandName)
  // Whether "Open file location" is offered: the executable's path is known. (The path itself
  // stays in the bridge, which hands over its own bytes: a text of QML holds only UTF-16.)
  Q_PROPERTY(bool hasFileLocation MEMBER hasFileLocation)
  Q_PROPERTY(QString openFileLocationText MEMBER openFileLocationText)

 public:
  QString title;
  QVariantList lines;
  QString portsHeading;
  QStringList ports;
  QString portsText;
  QString copyPortsName;
  QString holdersHeading;
  QStringList holders;
  QString note;
  QString relayNote;
  QString relayCommand;
  QString relayCommandHeading;
  QString copyCommandName;
  bool hasFileLocation = false;
  QString openFileLocationText;

  friend bool operator==(const ProcessDetailsView&, const ProcessDetailsView&) = default;
};

// Where the lines of a value of `field` may break: a ShownValue.Breaks.
int breaksOf(DetailField field);

}  // namespace velkin
