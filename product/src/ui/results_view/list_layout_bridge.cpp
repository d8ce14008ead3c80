#include "product/src/ui/results_view/list_layout_bridge.h"

#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "product/src/ui/results_view/table_view_model.h"

namespace velkin {
namespace {

using orvane::qText;

std::optional<ListColumn> columnOf(int value) {
  if (value < 0 || std::size_t(value) >= kListColumnCount) return std::nullopt;
  return ListColumn(value);
}

template <class T>
void update(T& field, T value, ListLayoutBridge* bridge, void (ListLayoutBridge::*notify)()) {
  if (field == value) return;
  field = std::move(value);
  emit(bridge->*notify)();
}

}  // namespace

ListLayoutBridge::ListLayoutBridge(QObject* parent) : QObject(parent), columns_(this) {}

ListLayoutController* ListLayoutBridge::controller() const {
  return container_ ? &container_->notifier(listLayoutProvider) : nullptr;
}

void ListLayoutBridge::show(const ListLayout& layout, const AppStrings& strings) {
  layout_ = layout;
  strings_ = &strings;
  const AppStrings::Table& t = strings.table;
  if (&strings != textsOf_) {
    textsOf_ = &strings;
    layoutChoiceText_ = qText(t.layoutChoice);
    cardsText_ = qText(t.cards);
    tableText_ = qText(t.table);
    columnsMenuText_ = qText(t.columnsMenu);
    moveLeftText_ = qText(t.moveLeft);
    moveRightText_ = qText(t.moveRight);
    resetColumnsText_ = qText(t.resetColumns);
    headerHint_ = qText(t.headerHint);
    emit this->textsChanged();
  }
  update(table_, layout.style == ListStyle::table, this, &ListLayoutBridge::tableChanged);
  update(sortAnnouncement_, qText(velkin::sortAnnouncement(layout.sort, strings)), this,
         &ListLayoutBridge::sortAnnouncementChanged);
  QVariantList entries;
  for (const TableColumns::Column& column : layout.columns.columns()) {
    entries.append(QVariant::fromValue(TableColumnEntry{
        int(column.column), qText(columnTitle(column.column, strings)), column.shown}));
  }
  update(columnEntries_, std::move(entries), this, &ListLayoutBridge::columnEntriesChanged);
  showColumns(layout.columns);
}

void ListLayoutBridge::showColumns(const TableColumns& columns) {
  columns_.show(columns, layout_.sort, *strings_);
  update(tableWidth_, columns.shownWidth(), this, &ListLayoutBridge::tableWidthChanged);
}

void ListLayoutBridge::setTable(bool on) {
  if (auto* layout = controller()) layout->setStyle(on ? ListStyle::table : ListStyle::cards);
}

void ListLayoutBridge::sortBy(int column, bool add) {
  const auto which = columnOf(column);
  auto* layout = controller();
  if (!which || !layout) return;
  layout->setSort(add ? layout_.sort.added(*which) : layout_.sort.clicked(*which));
}

void ListLayoutBridge::previewWidth(int column, int width) {
  if (const auto which = columnOf(column)) showColumns(layout_.columns.resized(*which, width));
}

void ListLayoutBridge::resizeColumn(int column, int width) {
  const auto which = columnOf(column);
  auto* layout = controller();
  if (!which || !layout) return;
  layout->setColumns(layout_.columns.resized(*which, width));
  showColumns(layout_.columns);  // a width the layout kept as it was drops its preview
}

void ListLayoutBridge::moveColumn(int column, int places) {
  const auto which = columnOf(column);
  if (auto* layout = controller(); which && layout) {
    layout->setColumns(layout_.columns.moved(*which, places));
  }
}

void ListLayoutBridge::setColumnShown(int column, bool shown) {
  const auto which = columnOf(column);
  if (auto* layout = controller(); which && layout) {
    layout->setColumns(layout_.columns.withShown(*which, shown));
  }
}

void ListLayoutBridge::resetColumns() {
  if (auto* layout = controller()) layout->setColumns(TableColumns());
}

}  // namespace velkin
