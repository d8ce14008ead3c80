#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace orvane {

// What the window says when the system opened nothing for a link or a file location: a heading,
// what to do instead, the address or path to copy (as it is shown), the system's own words, and
// the labels of the copy button before and after it copied. QML sees it as `openFailure`.
struct OpenFailure {
  Q_GADGET
  QML_VALUE_TYPE(openFailure)

  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString hint MEMBER hint)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString reason MEMBER reason)
  Q_PROPERTY(QString copyLabel MEMBER copyLabel)
  Q_PROPERTY(QString copiedLabel MEMBER copiedLabel)

 public:
  QString title;
  QString hint;
  QString value;
  QString reason;
  QString copyLabel;
  QString copiedLabel;

  friend bool operator==(const OpenFailure&, const OpenFailure&) = default;
};

}  // namespace orvane
