#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/models/port_row.h"
#include "product/src/ui/results_view/list_sort.h"
#include "product/src/ui/results_view/traffic_view_model.h"

namespace velkin {

// What the list's table shows beyond the rows themselves, and what both of the list's looks
// show of a port's name, a remote host's name and a listener's address in the browser. Every
// text from outside the program comes out as runtime::visibleText shows it.

// The title of `column` in `strings`.
std::string_view columnTitle(ListColumn column, const AppStrings& strings);

// A row's cells, by column in the order of ListColumn; "" where a column has nothing to say
// (the state of a UDP socket, the PID of a process that cannot be seen, the bytes of a
// listener). `remoteName` is the name of the remote address, when one is known; the traffic's
// cells are the card's, with `rate` in live mode.
using TableCells = std::array<std::string, kListColumnCount>;
TableCells tableCells(const PortRow& row, const AppStrings& strings,
                      std::optional<std::string_view> remoteName,
                      const std::optional<TrafficRate>& rate);
// What a screen reader hears of each of those cells: its text, but the traffic's in words
// ("1.2 MB at 35 KB/s") where the cell shows arrows and marks.
TableCells tableCellNames(TableCells cells, const PortRow& row,
                          const std::optional<TrafficRate>& rate, const AppStrings& strings);

// The remote address of a connection, with the name its side gives itself when one is known;
// "" for a row without one.
std::string remoteAddressText(const PortRow& row, const AppStrings& strings,
                              std::optional<std::string_view> remoteName);

// A header's state for a screen reader: its direction when it is a key, with its place among
// several ("descending, sort key 2"); "" when it is none.
std::string headerSortState(ListColumn column, const ListSort& sort, const AppStrings& strings);

// The whole order in words: "Sorted by Port, ascending, then by PID, descending", or the default
// order's description.
std::string sortAnnouncement(const ListSort& sort, const AppStrings& strings);

// The port and the name the services file gives it, as the card shows them: "5432 · postgresql";
// "" without a name.
std::string portNameLine(const PortRow& row);

// Where "Open in browser" goes for a TCP listener: http://localhost:PORT/, or the listener's own
// address when every listener of the port in `scan` listens on that one address only; none for
// any other row.
std::optional<std::string> browserAddressFor(const PortRow& row, const std::vector<PortRow>& scan);

}  // namespace velkin
