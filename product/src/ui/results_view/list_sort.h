#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/logic/models/port_row.h"

namespace velkin {

// The columns of the list's table, each also a way to sort the list. Their order here is the
// table's default order.
enum class ListColumn : std::uint8_t {
  port,
  protocol,
  localAddress,
  remoteAddress,
  state,
  process,
  pid,
  user,
  portName,
  sent,      // the bytes a TCP connection sent
  received,  // and received
};
inline constexpr std::size_t kListColumnCount = 11;

// The column's name in the settings file ("localAddress"); none for a name it does not know.
std::string_view columnId(ListColumn column);
std::optional<ListColumn> columnNamed(std::string_view id);

struct SortKey {
  ListColumn column;
  bool descending = false;

  friend bool operator==(const SortKey&, const SortKey&) = default;
};

// The order of the list: keys by priority, each a column and a direction. No keys is the
// default order (listening sockets first, then by port, then by protocol), which also breaks
// every tie between the keys. Numbers sort as numbers, addresses by family (IPv4 first), address
// and port, texts without regard to letter case. A row without a value in a key's column (the
// state of a UDP socket, the PID of a process that cannot be seen, the bytes of a listener) comes
// after the rest, in either direction.
struct ListSort {
  // At most this many keys: a click sorts by one, Shift+click adds the next.
  static constexpr std::size_t kMostKeys = 3;

  std::vector<SortKey> keys;

  // The stored form, "port" or "-processName,pid" ("-": descending). Columns it does not know,
  // and a column named twice, are left out; an empty or odd text is the default order.
  static ListSort parse(std::string_view stored);
  std::string stored() const;

  // After a click on `column`'s header: that column alone, ascending; descending when it was
  // already the only key and ascending.
  ListSort clicked(ListColumn column) const;
  // After a Shift+click: `column` reversed where it is a key already, else added after the
  // others (taking the place of the last when there are kMostKeys).
  ListSort added(ListColumn column) const;

  // The key of `column`, and its place among the keys (0 first); none when it is no key.
  std::optional<std::pair<std::size_t, SortKey>> keyOf(ListColumn column) const;

  friend bool operator==(const ListSort&, const ListSort&) = default;
};

// The indices of `rows` in the order of `sort` (rows come in the default order, so ties keep
// their place). Worked out once per list: each key's values are reduced to numbers first.
std::vector<std::uint32_t> sortedOrder(const std::vector<PortRow>& rows, const ListSort& sort);

// Whether `a` comes before `b` in the order of `sort`, ties broken by the default order: where a
// live update puts a new row.
bool sortsBefore(const PortRow& a, const PortRow& b, const ListSort& sort);

}  // namespace velkin
