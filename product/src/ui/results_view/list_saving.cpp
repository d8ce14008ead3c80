#include "product/src/ui/results_view/list_saving.h"

#include <exception>
#include <map>
#include <utility>

#include "product/src/logic/host_names/host_names.h"
#include "product/src/logic/row_export/whole_file.h"
#include "runtime/async/background.h"
#include "runtime/async/event_loop.h"

namespace velkin {
namespace {

std::string shown(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

orvane::SaveFileRequest saveListRequest(const AppStrings& strings, std::uint64_t ownerWindow) {
  return {.title = std::string(strings.table.saveTitle),
          .suggestedName = "velkin-ports.csv",
          .types = {{std::string(strings.table.csvFiles), "csv"},
                    {std::string(strings.table.jsonFiles), "json"}},
          .ownerWindow = ownerWindow};
}

runtime::Future<std::optional<std::string>> saveShownList(
    std::vector<PortRow> rows, std::optional<std::map<std::string, std::string>> remoteNames,
    const AppStrings& strings, std::uint64_t ownerWindow, SaveFileAsker ask) {
  std::optional<orvane::SaveFileChoice> choice;
  try {
    choice = co_await ask(saveListRequest(strings, ownerWindow));
  } catch (...) {
    co_return strings.saveFailedLine(runtime::errorText(std::current_exception()));
  }
  if (!choice) co_return std::nullopt;

  RowExtras extras;
  extras.guardFormulas = true;  // a file meant for spreadsheets
  if (remoteNames) {
    extras.remoteName =
        [names = std::move(*remoteNames)](const PortRow& row) -> std::optional<std::string> {
      const auto found = names.find(remoteHostOf(row));
      if (found == names.end()) return std::nullopt;
      return found->second;
    };
  }
  const RowFormat format = choice->type == 1 ? RowFormat::json : RowFormat::csv;
  const std::size_t count = rows.size();
  auto work = [rows = std::move(rows), extras = std::move(extras), format, path = choice->path] {
    writeWholeFile(path, rowsText(rows, format, extras));
  };
  // The work is made before the co_await: g++ 12 destroys a temporary inside it twice.
  runtime::Future<void> written = runtime::runInBackground(std::move(work));
  try {
    co_await written;
  } catch (...) {
    co_return strings.saveFailedLine(runtime::errorText(std::current_exception()));
  }
  co_return strings.savedLine(count, shown(choice->path));
}

}  // namespace velkin
