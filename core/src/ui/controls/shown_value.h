#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <vector>

namespace orvane {

// A value as a text view lays it out, with line breaks of its own, and the way back from what
// is shown to the value. The breaks are marks that take no room (U+2060 WORD JOINER where a
// break is kept out, U+200B ZERO WIDTH SPACE where one is let in), so what a copy of the shown
// text or of a part of it gives is the value, or that part of it, exactly.
//  - words: as the text layout breaks any text;
//  - arguments: a command line, only between its arguments (at its blanks), never inside one
//    (after a leading "--", a "/" or a "="), but anywhere in one too long for a line, which the
//    layout's "wrap at word boundary or anywhere" does;
//  - path: also after each "\", as after each "/", so that a Windows path breaks between its
//    folders and not inside a name.
class ShownValue : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Breaks { Words, Arguments, Path };
  Q_ENUM(Breaks)

 private:
  Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged FINAL)
  Q_PROPERTY(Breaks breaks READ breaks WRITE setBreaks NOTIFY breaksChanged FINAL)
  // What a view lays out.
  Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)

 public:
  explicit ShownValue(QObject* parent = nullptr);

  QString value() const { return value_; }
  void setValue(const QString& value);
  Breaks breaks() const { return breaks_; }
  void setBreaks(Breaks breaks);
  QString text() const { return text_; }

  // The part of the value that the shown text's range [start, end) shows.
  Q_INVOKABLE QString valueBetween(int start, int end) const;
  // Puts that part on the clipboard, as a copy of the selection gives it.
  Q_INVOKABLE void copy(int start, int end) const;
  // The view's selection is now [start, end): where the system keeps a selection of its own (X11's
  // primary selection), it gets the value's part too, not the marks.
  Q_INVOKABLE void selectionMade(int start, int end);

  // The shown text of `value` and the places of the marks in it, in order.
  struct Marked {
    QString text;
    std::vector<int> marks;
  };
  static Marked mark(const QString& value, Breaks breaks);

 signals:
  void valueChanged();
  void breaksChanged();
  void textChanged();

 private:
  void update();
  void correctSystemSelection();

  QString value_;
  Breaks breaks_ = Breaks::Words;
  QString text_;
  std::vector<int> marks_;
  int selectionStart_ = 0;
  int selectionEnd_ = 0;
};

}  // namespace orvane
