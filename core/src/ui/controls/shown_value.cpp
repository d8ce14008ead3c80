#include "core/src/ui/controls/shown_value.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace orvane {

namespace {

constexpr QChar kKeepTogether(0x2060);  // WORD JOINER: no break on either side
constexpr QChar kMayBreak(0x200B);      // ZERO WIDTH SPACE: a break may follow

bool isBlank(QChar c) {
  return c == u' ' || c == u'\t';
}

}  // namespace

ShownValue::ShownValue(QObject* parent) : QObject(parent) {
  // The clipboard is the application's; a view made without one (a test) copies nothing.
  if (QGuiApplication::instance()) {
    connect(QGuiApplication::clipboard(), &QClipboard::selectionChanged, this,
            &ShownValue::correctSystemSelection);
  }
}

void ShownValue::setValue(const QString& value) {
  if (value == value_) return;
  value_ = value;
  emit valueChanged();
  update();
}

void ShownValue::setBreaks(Breaks breaks) {
  if (breaks == breaks_) return;
  breaks_ = breaks;
  emit breaksChanged();
  update();
}

void ShownValue::update() {
  Marked marked = mark(value_, breaks_);
  marks_ = std::move(marked.marks);
  if (marked.text == text_) return;
  text_ = std::move(marked.text);
  emit textChanged();
}

ShownValue::Marked ShownValue::mark(const QString& value, Breaks breaks) {
  Marked marked;
  if (breaks == Breaks::Words) {
    marked.text = value;
    return marked;
  }
  // The places of the value where a mark goes before its character.
  std::vector<qsizetype> before;
  if (breaks == Breaks::Arguments) {
    // Every place the layout could break that is not after a blank lies inside an argument.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, value);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < value.size();
         at = finder.toNextBoundary()) {
      if (!isBlank(value[at - 1])) before.push_back(at);
    }
  } else {
    for (qsizetype at = 1; at < value.size(); ++at) {
      if (value[at - 1] == u'\\' && value[at] != u'\\') before.push_back(at);
    }
  }
  const QChar mark = breaks == Breaks::Arguments ? kKeepTogether : kMayBreak;
  marked.text.reserve(value.size() + qsizetype(before.size()));
  qsizetype from = 0;
  for (const qsizetype at : before) {
    marked.text += QStringView(value).sliced(from, at - from);
    marked.marks.push_back(int(marked.text.size()));
    marked.text += mark;
    from = at;
  }
  marked.text += QStringView(value).sliced(from);
  return marked;
}

QString ShownValue::valueBetween(int start, int end) const {
  start = std::clamp(start, 0, int(text_.size()));
  end = std::clamp(end, start, int(text_.size()));
  // A place in the shown text is the value's place less the marks before it.
  const auto marksBefore = [&](int at) {
    return int(std::lower_bound(marks_.begin(), marks_.end(), at) - marks_.begin());
  };
  const int from = start - marksBefore(start);
  const int to = end - marksBefore(end);
  return value_.mid(from, to - from);
}

void ShownValue::copy(int start, int end) const {
  if (!QGuiApplication::instance()) return;
  QGuiApplication::clipboard()->setText(valueBetween(start, end));
}

void ShownValue::selectionMade(int start, int end) {
  selectionStart_ = start;
  selectionEnd_ = end;
  correctSystemSelection();
}

void ShownValue::correctSystemSelection() {
  if (marks_.empty() || selectionEnd_ <= selectionStart_) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection() || !clipboard->ownsSelection()) return;
  // The view put its shown text there; the value's part goes in its place (once: the value's part
  // differs from the shown one, so the change this makes is left alone).
  const QString shown = text_.mid(selectionStart_, selectionEnd_ - selectionStart_);
  if (clipboard->text(QClipboard::Selection) != shown) return;
  const QString part = valueBetween(selectionStart_, selectionEnd_);
  if (part != shown) clipboard->setText(part, QClipboard::Selection);
}

}  // namespace orvane
