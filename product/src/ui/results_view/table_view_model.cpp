#include "product/src/ui/results_view/table_view_model.h"

#include <set>

#include "product/src/ui/results_view/results_view_model.h"
#include "runtime/text/visible_text.h"

namespace velkin {
namespace {

// The host of "0.0.0.0:80" or "[::1]:80": without the port and the brackets.
std::string_view hostOf(std::string_view address) {
  if (address.starts_with('[')) {
    const std::size_t close = address.find(']');
    return close == std::string_view::npos ? address.substr(1) : address.substr(1, close - 1);
  }
  const std::size_t colon = address.rfind(':');
  return colon == std::string_view::npos ? address : address.substr(0, colon);
}

bool isUnspecifiedHost(std::string_view host) {
  return host == "0.0.0.0" || host == "::" || host == "*" || host == "0:0:0:0:0:0:0:0";
}

}  // namespace

std::string_view columnTitle(ListColumn column, const AppStrings& strings) {
  const AppStrings::Table& t = strings.table;
  switch (column) {
    case ListColumn::port:
      return t.port;
    case ListColumn::protocol:
      return t.protocol;
    case ListColumn::localAddress:
      return t.localAddress;
    case ListColumn::remoteAddress:
      return t.remoteAddress;
    case ListColumn::state:
      return t.state;
    case ListColumn::process:
      return t.process;
    case ListColumn::pid:
      return t.pid;
    case ListColumn::user:
      return t.user;
    case ListColumn::portName:
      return t.portName;
    case ListColumn::sent:
      return t.sent;
    case ListColumn::received:
      return t.received;
  }
  return {};
}

std::string remoteAddressText(const PortRow& row, const AppStrings& strings,
                              std::optional<std::string_view> remoteName) {
  const std::string_view remote = row.remoteAddress();
  if (remote.empty()) return {};
  if (remoteName && !remoteName->empty()) return strings.remoteNamedLine(remote, *remoteName);
  return runtime::visibleText(remote);
}

TableCells tableCells(const PortRow& row, const AppStrings& strings,
                      std::optional<std::string_view> remoteName,
                      const std::optional<TrafficRate>& rate) {
  TableCells cells;
  cells[std::size_t(ListColumn::port)] = std::to_string(row.port());
  cells[std::size_t(ListColumn::protocol)] = runtime::visibleText(row.protocol());
  cells[std::size_t(ListColumn::localAddress)] = runtime::visibleText(row.localAddress());
  cells[std::size_t(ListColumn::remoteAddress)] = remoteAddressText(row, strings, remoteName);
  if (row.state()) cells[std::size_t(ListColumn::state)] = runtime::visibleText(*row.state());
  cells[std::size_t(ListColumn::process)] = portTileTitle(row, strings);
  if (row.ownerStatus() == OwnerStatus::known) {
    cells[std::size_t(ListColumn::pid)] = std::to_string(row.pid());
  }
  if (row.details() && row.details()->user) {
    cells[std::size_t(ListColumn::user)] = runtime::visibleText(*row.details()->user);
  }
  if (row.portName())
    cells[std::size_t(ListColumn::portName)] = runtime::visibleText(*row.portName());
  TileTraffic traffic = tileTraffic(row, rate, strings);
  cells[std::size_t(ListColumn::sent)] = std::move(traffic.sent);
  cells[std::size_t(ListColumn::received)] = std::move(traffic.received);
  return cells;
}

TableCells tableCellNames(TableCells cells, const PortRow& row,
                          const std::optional<TrafficRate>& rate, const AppStrings& strings) {
  TileTraffic traffic = tileTraffic(row, rate, strings);
  cells[std::size_t(ListColumn::sent)] = std::move(traffic.spokenSent);
  cells[std::size_t(ListColumn::received)] = std::move(traffic.spokenReceived);
  return cells;
}

std::string headerSortState(ListColumn column, const ListSort& sort, const AppStrings& strings) {
  const auto key = sort.keyOf(column);
  if (!key) return {};
  std::string state(key->second.descending ? strings.table.descending : strings.table.ascending);
  if (sort.keys.size() > 1) {
    state += ", ";
    state +=
        AppStrings::withGaps(strings.table.keyNumber, {{"{n}", std::to_string(key->first + 1)}});
  }
  return state;
}

std::string sortAnnouncement(const ListSort& sort, const AppStrings& strings) {
  if (sort.keys.empty()) return std::string(strings.table.defaultOrder);
  std::string text;
  for (std::size_t i = 0; i < sort.keys.size(); ++i) {
    const SortKey& key = sort.keys[i];
    text += AppStrings::withGaps(
        i == 0 ? strings.table.sortedBy : strings.table.thenBy,
        {{"{column}", columnTitle(key.column, strings)},
         {"{direction}", key.descending ? strings.table.descending : strings.table.ascending}});
  }
  return text;
}

std::string portNameLine(const PortRow& row) {
  if (!row.portName()) return {};
  return std::to_string(row.port()) + " \u00B7 " + runtime::visibleText(*row.portName());
}

std::optional<std::string> browserAddressFor(const PortRow& row, const std::vector<PortRow>& scan) {
  if (row.protocol() != "TCP" || !row.isListening()) return std::nullopt;
  const std::string port = std::to_string(row.port());
  std::set<std::string_view> hosts;
  hosts.insert(hostOf(row.localAddress()));
  for (const PortRow& other : scan) {
    if (other.port() == row.port() && other.protocol() == "TCP" && other.isListening()) {
      hosts.insert(hostOf(other.localAddress()));
    }
  }
  const std::string localhost = "http://localhost:" + port + "/";
  if (hosts.size() != 1) return localhost;
  const std::string_view host = *hosts.begin();
  if (isUnspecifiedHost(host)) return localhost;
  // Only an address's own characters go into the link (a zone may be an interface's name).
  for (const char c : host) {
    const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                         (c >= 'A' && c <= 'Z') || c == '.' || c == ':' || c == '%' || c == '-' ||
                         c == '_';
    if (!allowed) return localhost;
  }
  if (host.find(':') == std::string_view::npos)
    return "http://" + std::string(host) + ":" + port + "/";
  std::string bracketed(host);
  // A zone (fe80::1%12) is written %25 in a link.
  if (const std::size_t percent = bracketed.find('%'); percent != std::string::npos) {
    bracketed.replace(percent, 1, "%25");
  }
  return "http://[" + bracketed + "]:" + port + "/";
}

}  // namespace velkin
