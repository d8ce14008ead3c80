#include "product/src/ui/results_view/list_layout.h"

#include <memory>
#include <string>

#include "core/src/app/app_providers/core_providers.h"

namespace velkin {
namespace {

constexpr const char* kStyleKey = "listView";
constexpr const char* kSortKey = "sort";
constexpr const char* kColumnsKey = "columns";
constexpr const char* kHiddenColumnsKey = "hiddenColumns";
constexpr const char* kHostNamesKey = "resolveNames";

// Not waited for: a failure reaches the runtime's report of unhandled errors.
void forget(runtime::Future<void>) {}

}  // namespace

const runtime::NotifierProvider<ListLayoutController> listLayoutProvider("listLayoutProvider");

ListLayout ListLayoutController::build() {
  const std::shared_ptr<orvane::SettingsService> settings =
      ref().read(orvane::settingsServiceProvider);
  ListLayout layout;
  layout.style = settings->getString(kStyleKey) == "table" ? ListStyle::table : ListStyle::cards;
  layout.sort = ListSort::parse(settings->getString(kSortKey).value_or(""));
  layout.columns =
      TableColumns::parse(settings->getString(kColumnsKey), settings->getString(kHiddenColumnsKey));
  layout.hostNames = settings->getBool(kHostNamesKey).value_or(false);
  return layout;
}

void ListLayoutController::setStyle(ListStyle style) {
  if (style == state().style) return;
  ListLayout next = state();
  next.style = style;
  setState(next);
  forget(ref()
             .read(orvane::settingsServiceProvider)
             ->setString(kStyleKey, style == ListStyle::table ? "table" : "cards"));
}

void ListLayoutController::setSort(ListSort sort) {
  if (sort == state().sort) return;
  ListLayout next = state();
  next.sort = std::move(sort);
  const std::string stored = next.sort.stored();
  setState(next);
  forget(ref().read(orvane::settingsServiceProvider)->setString(kSortKey, stored));
}

void ListLayoutController::setColumns(TableColumns columns) {
  const TableColumns before = state().columns;
  if (columns == before) return;
  ListLayout next = state();
  next.columns = std::move(columns);
  setState(next);
  const std::shared_ptr<orvane::SettingsService> settings =
      ref().read(orvane::settingsServiceProvider);
  const bool hiddenChanged = next.columns.storedHidden() != before.storedHidden();
  // The order goes with the hidden ones: it names every column, so that one hidden at first and
  // shown since is not taken for one newer than the stored arrangement.
  if (next.columns.storedOrder() != before.storedOrder() || hiddenChanged) {
    forget(settings->setString(kColumnsKey, next.columns.storedOrder()));
  }
  if (hiddenChanged) forget(settings->setString(kHiddenColumnsKey, next.columns.storedHidden()));
}

void ListLayoutController::setHostNames(bool on) {
  if (on == state().hostNames) return;
  ListLayout next = state();
  next.hostNames = on;
  setState(next);
  forget(ref().read(orvane::settingsServiceProvider)->setBool(kHostNamesKey, on));
}

}  // namespace velkin
