#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace orvane {

// The toolkit's own texts in the current language, for the views that the toolkit would label
// itself (edit menu, menu button, About dialog, licence page). QML sees it as the value type
// `toolkitTexts`; the application root hands the current one to `Toolkit.texts`.
struct ToolkitTexts {
  Q_GADGET
  QML_VALUE_TYPE(toolkitTexts)

  Q_PROPERTY(QString cut MEMBER cut)
  Q_PROPERTY(QString copy MEMBER copy)
  Q_PROPERTY(QString paste MEMBER paste)
  Q_PROPERTY(QString selectAll MEMBER selectAll)
  Q_PROPERTY(QString showMenu MEMBER showMenu)
  Q_PROPERTY(QString viewLicenses MEMBER viewLicenses)
  Q_PROPERTY(QString close MEMBER close)
  Q_PROPERTY(QString licenses MEMBER licenses)

 public:
  QString cut;
  QString copy;
  QString paste;
  QString selectAll;
  QString showMenu;
  QString viewLicenses;
  QString close;
  QString licenses;

  friend bool operator==(const ToolkitTexts&, const ToolkitTexts&) = default;
};

}  // namespace orvane
