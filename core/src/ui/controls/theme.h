#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantAnimation>

#include "core/src/ui/controls/theme_roles.h"
#include "core/src/ui/theme/color/color_scheme.h"
#include "core/src/ui/theme/layout_tokens.h"

namespace orvane {

// The colours of a scheme, one typed property per role of ORVANE_THEME_ROLES; a role that is not
// set is white. QML sees it as the value type `themeColors`.
struct ThemeColors {
  Q_GADGET
  QML_VALUE_TYPE(themeColors)

#define ORVANE_ROLE_PROPERTY(name) Q_PROPERTY(QColor name MEMBER name)
  ORVANE_THEME_ROLES(ORVANE_ROLE_PROPERTY)
#undef ORVANE_ROLE_PROPERTY

 public:
#define ORVANE_ROLE_MEMBER(name) QColor name = QColor(Qt::white);
  ORVANE_THEME_ROLES(ORVANE_ROLE_MEMBER)
#undef ORVANE_ROLE_MEMBER

  // The colours of `scheme`, role by role.
  static ThemeColors of(const ColorScheme& scheme);

  friend bool operator==(const ThemeColors&, const ThemeColors&) = default;
};

// The visual theme in use, one per QML engine: the colour roles of the current scheme, the
// lengths of the layout and the type scale. The application root hands it the scheme of the
// current brightness; the colours then move from the old scheme to the new one over
// `colorChangeDuration` milliseconds, linearly. The first scheme applies at once.
class Theme final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  // The colours of the scheme in use, which the role properties below move to.
  Q_PROPERTY(orvane::ThemeColors scheme READ scheme WRITE setScheme NOTIFY schemeChanged)
  Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
  Q_PROPERTY(int colorChangeDuration READ colorChangeDuration WRITE setColorChangeDuration NOTIFY
                 colorChangeDurationChanged)

#define ORVANE_ROLE_PROPERTY(name) Q_PROPERTY(QColor name READ name NOTIFY colorsChanged)
  ORVANE_THEME_ROLES(ORVANE_ROLE_PROPERTY)
#undef ORVANE_ROLE_PROPERTY

  // The lengths of the layout: spacing steps, component sizes and corner radii.
#define ORVANE_LAYOUT_PROPERTY(name, value) Q_PROPERTY(qreal name READ name CONSTANT)
  ORVANE_LAYOUT_TOKENS(ORVANE_LAYOUT_PROPERTY)
#undef ORVANE_LAYOUT_PROPERTY

  // The type scale (the default font family).
  Q_PROPERTY(QFont headlineSmall READ headlineSmall CONSTANT)
  Q_PROPERTY(QFont titleLarge READ titleLarge CONSTANT)
  Q_PROPERTY(QFont titleMedium READ titleMedium CONSTANT)
  Q_PROPERTY(QFont titleSmall READ titleSmall CONSTANT)
  Q_PROPERTY(QFont bodyLarge READ bodyLarge CONSTANT)
  Q_PROPERTY(QFont bodyMedium READ bodyMedium CONSTANT)
  Q_PROPERTY(QFont bodySmall READ bodySmall CONSTANT)
  Q_PROPERTY(QFont labelLarge READ labelLarge CONSTANT)
  Q_PROPERTY(QFont labelMedium READ labelMedium CONSTANT)
  Q_PROPERTY(QFont labelSmall READ labelSmall CONSTANT)

  // Opacities of the state layers over a control's content colour.
  Q_PROPERTY(qreal hoverOpacity READ hoverOpacity CONSTANT)
  Q_PROPERTY(qreal focusOpacity READ focusOpacity CONSTANT)
  Q_PROPERTY(qreal pressedOpacity READ pressedOpacity CONSTANT)

 public:
  explicit Theme(QObject* parent = nullptr);

  ThemeColors scheme() const {
    return scheme_;
  }
  void setScheme(const ThemeColors& scheme);
  bool dark() const {
    return dark_;
  }
  void setDark(bool dark);
  int colorChangeDuration() const {
    return duration_;
  }
  void setColorChangeDuration(int milliseconds);

#define ORVANE_ROLE_GETTER(name) \
  QColor name() const {          \
    return current_.name;        \
  }
  ORVANE_THEME_ROLES(ORVANE_ROLE_GETTER)
#undef ORVANE_ROLE_GETTER

#define ORVANE_LAYOUT_GETTER(name, value) \
  static qreal name() {                   \
    return layout::name;                  \
  }
  ORVANE_LAYOUT_TOKENS(ORVANE_LAYOUT_GETTER)
#undef ORVANE_LAYOUT_GETTER

  static qreal hoverOpacity() {
    return 0.08;
  }
  static qreal focusOpacity() {
    return 0.10;
  }
  static qreal pressedOpacity() {
    return 0.10;
  }

  // The colour a linear change from `from` to `to` shows at `progress` (0 to 1).
  static QColor blend(const QColor& from, const QColor& to, qreal progress);

  static QFont headlineSmall() {
    return font(24, QFont::Normal);
  }
  static QFont titleLarge() {
    return font(22, QFont::Normal);
  }
  static QFont titleMedium() {
    return font(16, QFont::Medium);
  }
  static QFont titleSmall() {
    return font(14, QFont::Medium);
  }
  static QFont bodyLarge() {
    return font(16, QFont::Normal);
  }
  static QFont bodyMedium() {
    return font(14, QFont::Normal);
  }
  static QFont bodySmall() {
    return font(12, QFont::Normal);
  }
  static QFont labelLarge() {
    return font(14, QFont::Medium);
  }
  static QFont labelMedium() {
    return font(12, QFont::Medium);
  }
  static QFont labelSmall() {
    return font(11, QFont::Medium);
  }

 signals:
  void schemeChanged();
  void darkChanged();
  void colorChangeDurationChanged();
  void colorsChanged();

 private:
  static QFont font(int pixelSize, QFont::Weight weight);
  void step(qreal progress);

  ThemeColors scheme_;
  bool dark_ = false;
  bool hasScheme_ = false;
  int duration_ = 200;
  ThemeColors from_;
  ThemeColors current_;
  QVariantAnimation animation_;
};

}  // namespace orvane
