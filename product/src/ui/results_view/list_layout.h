#pragma once

#include "product/src/ui/results_view/list_sort.h"
#include "product/src/ui/results_view/table_columns.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// How the list is shown: as cards (three lines a socket, the default) or as a table.
enum class ListStyle { cards, table };

// What the user chose of the list's looks, kept across starts.
struct ListLayout {
  ListStyle style = ListStyle::cards;
  ListSort sort;           // for both styles; the default order without keys
  TableColumns columns;    // the table's
  bool hostNames = false;  // remote addresses shown with the names a reverse lookup gives

  friend bool operator==(const ListLayout&, const ListLayout&) = default;
};

// Holds the list's layout: read from the settings store at start ("listView": "cards" or
// "table"; "sort"; "columns" and "hiddenColumns"; "resolveNames": true or false), where a
// missing or odd value counts as the default, and written back on every change, only the keys
// that changed. A write that fails keeps the value for this run.
class ListLayoutController : public runtime::Notifier<ListLayout> {
 public:
  ListLayout build() override;

  void setStyle(ListStyle style);
  void setSort(ListSort sort);
  void setColumns(TableColumns columns);
  void setHostNames(bool on);
};

extern const runtime::NotifierProvider<ListLayoutController> listLayoutProvider;

}  // namespace velkin
