#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/src/app/shell/save_file_dialog.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/logic/models/port_row.h"
#include "product/src/logic/row_export/row_formats.h"
#include "runtime/async/future.h"

namespace velkin {

// How the save dialog asks for a file; tests hand in their own.
using SaveFileAsker =
    std::function<runtime::Future<std::optional<orvane::SaveFileChoice>>(orvane::SaveFileRequest)>;

// The dialog's request for saving the list: its title, a suggested name, csv for spreadsheets
// (the first type) and json.
orvane::SaveFileRequest saveListRequest(const AppStrings& strings, std::uint64_t ownerWindow);

// Saves `rows` (those the list shows, in its order) where the user chooses in the save dialog:
// as csv with the keys of velkin-scan and its fields guarded for spreadsheets, or as json; with
// `remoteNames` (by remote host) when host names are shown. The file is written off the loop,
// whole or not at all. Completes with the message to show: how many rows went where, or why
// nothing was saved; none when the user cancelled. Never fails.
runtime::Future<std::optional<std::string>> saveShownList(
    std::vector<PortRow> rows, std::optional<std::map<std::string, std::string>> remoteNames,
    const AppStrings& strings, std::uint64_t ownerWindow, SaveFileAsker ask);

}  // namespace velkin
