#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>

#include "product/src/ui/results_view/list_layout.h"
#include "product/src/ui/results_view/table_columns_model.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// One column in the header's menu: shown or not.
struct TableColumnEntry {
  Q_GADGET
  QML_VALUE_TYPE(tableColumnEntry)

  Q_PROPERTY(int column MEMBER column)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(bool shown MEMBER shown)

 public:
  int column = 0;
  QString title;
  bool shown = true;

  friend bool operator==(const TableColumnEntry&, const TableColumnEntry&) = default;
};

// The list's looks for its views: cards or table, the table's columns and the list's order, and
// the texts of the choice, the header and its menu. The user's changes go to the layout's
// controller, which keeps them; the results area's bridge brings each new layout here.
class ListLayoutBridge : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the results area's bridge")

 public:
  // Whether the list is a table (else cards).
  Q_PROPERTY(bool table READ table NOTIFY tableChanged FINAL)
  // The shown columns, for the header and the rows' cells.
  Q_PROPERTY(QAbstractItemModel* columns READ columns CONSTANT FINAL)
  // The sum of their widths.
  Q_PROPERTY(int tableWidth READ tableWidth NOTIFY tableWidthChanged FINAL)
  // Every column for the header's menu: TableColumnEntry values in their order.
  Q_PROPERTY(QVariantList columnEntries READ columnEntries NOTIFY columnEntriesChanged FINAL)
  // The order of the list in words, for a screen reader.
  Q_PROPERTY(QString sortAnnouncement READ sortAnnouncement NOTIFY sortAnnouncementChanged FINAL)
  Q_PROPERTY(QString layoutChoiceText READ layoutChoiceText NOTIFY textsChanged FINAL)
  Q_PROPERTY(QString cardsText READ cardsText NOTIFY textsChanged FINAL)
  Q_PROPERTY(QString tableText READ tableText NOTIFY textsChanged FINAL)
  Q_PROPERTY(QString columnsMenuText READ columnsMenuText NOTIFY textsChanged FINAL)
  Q_PROPERTY(QString moveLeftText READ moveLeftText NOTIFY textsChanged FINAL)
  Q_PROPERTY(QString moveRightText READ moveRightText NOTIFY textsChanged FINAL)
  Q_PROPERTY(QString resetColumnsText READ resetColumnsText NOTIFY textsChanged FINAL)
  Q_PROPERTY(QString headerHint READ headerHint NOTIFY textsChanged FINAL)

  explicit ListLayoutBridge(QObject* parent = nullptr);

  bool table() const { return table_; }
  QAbstractItemModel* columns() { return &columns_; }
  int tableWidth() const { return tableWidth_; }
  QVariantList columnEntries() const { return columnEntries_; }
  QString sortAnnouncement() const { return sortAnnouncement_; }
  QString layoutChoiceText() const { return layoutChoiceText_; }
  QString cardsText() const { return cardsText_; }
  QString tableText() const { return tableText_; }
  QString columnsMenuText() const { return columnsMenuText_; }
  QString moveLeftText() const { return moveLeftText_; }
  QString moveRightText() const { return moveRightText_; }
  QString resetColumnsText() const { return resetColumnsText_; }
  QString headerHint() const { return headerHint_; }

  // Shows the list as a table, or as cards; it is stored.
  Q_INVOKABLE void setTable(bool on);
  // A click on `column`'s header (a ListColumn value) sorts by it, or reverses it; with `add`
  // (Shift) it becomes a further key, or that key is reversed.
  Q_INVOKABLE void sortBy(int column, bool add);
  // While the user drags a column's edge: its width for the views, not stored yet.
  Q_INVOKABLE void previewWidth(int column, int width);
  // The width the drag ended at, or a width from the keyboard; stored.
  Q_INVOKABLE void resizeColumn(int column, int width);
  Q_INVOKABLE void moveColumn(int column, int places);
  Q_INVOKABLE void setColumnShown(int column, bool shown);
  Q_INVOKABLE void resetColumns();

  // From the results area's bridge: the container whose layout controller takes the changes,
  // and the layout and texts to show.
  void attach(runtime::ProviderContainer* container) { container_ = container; }
  void show(const ListLayout& layout, const AppStrings& strings);

 signals:
  void tableChanged();
  void tableWidthChanged();
  void columnEntriesChanged();
  void sortAnnouncementChanged();
  void textsChanged();

 private:
  ListLayoutController* controller() const;
  void showColumns(const TableColumns& columns);

  runtime::ProviderContainer* container_ = nullptr;
  ListLayout layout_;
  const AppStrings* strings_ = &kAppStringsEn;
  const AppStrings* textsOf_ = nullptr;  // the language of the texts below
  bool table_ = false;
  TableColumnsModel columns_;
  int tableWidth_ = 0;
  QVariantList columnEntries_;
  QString sortAnnouncement_;
  QString layoutChoiceText_;
  QString cardsText_;
  QString tableText_;
  QString columnsMenuText_;
  QString moveLeftText_;
  QString moveRightText_;
  QString resetColumnsText_;
  QString headerHint_;
};

}  // namespace velkin
