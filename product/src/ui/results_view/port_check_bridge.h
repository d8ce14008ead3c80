#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <cstdint>
#include <optional>

#include "core/src/ui/provider_bridge/provider_bridge.h"

namespace velkin {

// One sentence of a port check's verdict, and the protocols and families it is about (empty
// when it holds for all).
struct PortCheckLineView {
  Q_GADGET
  QML_VALUE_TYPE(portCheckLine)

  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(QString scope MEMBER scope)

 public:
  QString text;
  QString scope;

  friend bool operator==(const PortCheckLineView&, const PortCheckLineView&) = default;
};

// What helps, and its commands, one a line.
struct PortCheckRemedyView {
  Q_GADGET
  QML_VALUE_TYPE(portCheckRemedy)

  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QStringList commands MEMBER commands)

 public:
  QString label;
  QStringList commands;

  friend bool operator==(const PortCheckRemedyView&, const PortCheckRemedyView&) = default;
};

// What the empty list says of the port the search asks about, in the current language.
struct PortCheckView {
  Q_GADGET
  QML_VALUE_TYPE(portCheckView)

  // Whether the list asks about a port: the view stands in for its no-matches text.
  Q_PROPERTY(bool shown MEMBER shown)
  Q_PROPERTY(bool checking MEMBER checking)
  Q_PROPERTY(QString headline MEMBER headline)
  Q_PROPERTY(QString headlineScope MEMBER headlineScope)
  // PortCheckLineView values.
  Q_PROPERTY(QVariantList reasons MEMBER reasons)
  Q_PROPERTY(QString remediesHeading MEMBER remediesHeading)
  // PortCheckRemedyView values.
  Q_PROPERTY(QVariantList remedies MEMBER remedies)
  // The name of each command's copy button, and the confirmation of a copy.
  Q_PROPERTY(QString copyCommandText MEMBER copyCommandText)
  Q_PROPERTY(QString copiedText MEMBER copiedText)

 public:
  bool shown = false;
  bool checking = false;
  QString headline;
  QString headlineScope;
  QVariantList reasons;
  QString remediesHeading;
  QVariantList remedies;
  QString copyCommandText;
  QString copiedText;

  friend bool operator==(const PortCheckView&, const PortCheckView&) = default;
};

// Brings the port check to the list view. It watches the port list, the check and the texts:
// when the search asks about a port that no row has, it has that port checked against the rows
// of the scan (once, not on every live update), and shows what the check found.
class PortCheckBridge : public orvane::ProviderBridge {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_PROPERTY(velkin::PortCheckView view READ view NOTIFY viewChanged FINAL)
  // The family of the system's fixed-width font, for the commands.
  Q_PROPERTY(QString commandFontFamily READ commandFontFamily CONSTANT FINAL)

  explicit PortCheckBridge(QObject* parent = nullptr);

  PortCheckView view() const { return view_; }
  QString commandFontFamily() const;

  // Puts a command on the clipboard.
  Q_INVOKABLE void copyCommand(const QString& command);

 signals:
  void viewChanged();

 protected:
  void rebuild() override;

 private:
  // Asks for the check of `port` once the search has rested a moment (a port typed key by key
  // is checked once), or at once for no check; once for each change.
  void request(std::optional<std::uint16_t> port);
  void checkRequested();

  std::optional<std::uint16_t> requested_;
  QTimer requestTimer_;
  PortCheckView view_;
};

}  // namespace velkin
