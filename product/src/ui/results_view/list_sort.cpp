#include "product/src/ui/results_view/list_sort.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <compare>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "runtime/text/case_mapping.h"

namespace velkin {
namespace {

constexpr std::string_view kColumnIds[kListColumnCount] = {
    "port", "protocol", "localAddress", "remoteAddress", "state",        "processName",
    "pid",  "user",     "portName",     "bytesSent",     "bytesReceived"};

// An address as it sorts: IPv4 before IPv6, then the address's bytes, then the port; a zone
// ("%12") after the address. An address that is none of these ("*:*") sorts by its text after
// every address that is.
struct AddressKey {
  std::uint8_t family = 0;  // 4 or 6
  std::array<std::uint8_t, 16> bytes{};
  std::string_view zone;
  std::int64_t port = -1;  // -1: none ("*")

  friend auto operator<=>(const AddressKey&, const AddressKey&) = default;
};

std::optional<std::uint32_t> numberOf(std::string_view text, int base, std::uint32_t limit) {
  if (text.empty()) return std::nullopt;
  std::uint32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value > limit) {
    return std::nullopt;
  }
  return value;
}

bool parseIpv4(std::string_view text, std::uint8_t* out) {
  for (int part = 0; part < 4; ++part) {
    const std::size_t dot = part < 3 ? text.find('.') : text.size();
    if (dot == std::string_view::npos) return false;
    const auto value = numberOf(text.substr(0, dot), 10, 255);
    if (!value || dot > 3) return false;
    out[part] = std::uint8_t(*value);
    text = part < 3 ? text.substr(dot + 1) : std::string_view();
  }
  return true;
}

bool parseIpv6(std::string_view text, std::array<std::uint8_t, 16>& out) {
  std::array<std::uint16_t, 8> groups{};
  std::size_t count = 0;
  std::optional<std::size_t> gap;  // where "::" stands, in groups
  if (text.starts_with("::")) {
    gap = 0;
    text.remove_prefix(2);
  }
  while (!text.empty()) {
    const std::size_t colon = text.find(':');
    const std::string_view group = text.substr(0, colon);
    if (group.find('.') != std::string_view::npos) {
      // The last 32 bits written as IPv4 (::ffff:127.0.0.1).
      if (colon != std::string_view::npos || count > 6) return false;
      std::uint8_t v4[4];
      if (!parseIpv4(group, v4)) return false;
      groups[count++] = std::uint16_t(v4[0] << 8 | v4[1]);
      groups[count++] = std::uint16_t(v4[2] << 8 | v4[3]);
      text = {};
      break;
    }
    const auto value = numberOf(group, 16, 0xFFFF);
    if (!value || group.size() > 4 || count == 8) return false;
    groups[count++] = std::uint16_t(*value);
    if (colon == std::string_view::npos) {
      text = {};
    } else if (text.substr(colon).starts_with("::")) {
      if (gap) return false;
      gap = count;
      text = text.substr(colon + 2);
    } else {
      text = text.substr(colon + 1);
    }
  }
  if (gap) {
    if (count > 7) return false;
    std::move_backward(groups.begin() + std::ptrdiff_t(*gap),
                       groups.begin() + std::ptrdiff_t(count), groups.end());
    std::fill(groups.begin() + std::ptrdiff_t(*gap), groups.end() - std::ptrdiff_t(count - *gap),
              std::uint16_t(0));
  } else if (count != 8) {
    return false;
  }
  for (std::size_t i = 0; i < 8; ++i) {
    out[2 * i] = std::uint8_t(groups[i] >> 8);
    out[2 * i + 1] = std::uint8_t(groups[i] & 0xFF);
  }
  return true;
}

// The host of an address ("10.0.0.1", "[fe80::1%2]") as it sorts, the port left at 0; the zone
// views `host`.
std::optional<AddressKey> hostKeyOf(std::string_view host) {
  AddressKey key;
  key.port = 0;
  if (host.starts_with('[')) {
    if (!host.ends_with(']')) return std::nullopt;
    host = host.substr(1, host.size() - 2);
    if (const std::size_t percent = host.find('%'); percent != std::string_view::npos) {
      key.zone = host.substr(percent + 1);
      host = host.substr(0, percent);
    }
    if (!parseIpv6(host, key.bytes)) return std::nullopt;
    key.family = 6;
    return key;
  }
  if (!parseIpv4(host, key.bytes.data())) return std::nullopt;
  key.family = 4;
  return key;
}

// The host and the port of an address: "[fe80::1%2]:80" gives "[fe80::1%2]" and "80".
std::pair<std::string_view, std::string_view> hostAndPort(std::string_view address) {
  if (address.starts_with('[')) {
    const std::size_t close = address.find(']');
    if (close != std::string_view::npos && address.substr(close + 1, 1) == ":") {
      return {address.substr(0, close + 1), address.substr(close + 2)};
    }
    return {address, {}};
  }
  const std::size_t colon = address.rfind(':');
  if (colon == std::string_view::npos) return {address, {}};
  return {address.substr(0, colon), address.substr(colon + 1)};
}

// The port of an address: a number, -1 for "*"; none when it is neither.
std::optional<std::int64_t> portKeyOf(std::string_view port) {
  if (port == "*") return -1;
  if (const auto number = numberOf(port, 10, 65535)) return *number;
  return std::nullopt;
}

std::optional<AddressKey> addressKeyOf(std::string_view address) {
  const auto [host, portText] = hostAndPort(address);
  std::optional<AddressKey> key = hostKeyOf(host);
  const std::optional<std::int64_t> port = portKeyOf(portText);
  if (!key || !port) return std::nullopt;
  key->port = *port;
  return key;
}

// The address a column shows; empty for none.
std::string_view addressIn(const PortRow& row, ListColumn column) {
  return column == ListColumn::localAddress ? std::string_view(row.localAddress())
                                            : row.remoteAddress();
}

// The text a text column sorts by; none for a row without one.
std::optional<std::string_view> textIn(const PortRow& row, ListColumn column) {
  switch (column) {
    case ListColumn::protocol:
      return row.protocol();
    case ListColumn::state:
      if (row.state()) return *row.state();
      return std::nullopt;
    case ListColumn::process:
      if (row.ownerStatus() == OwnerStatus::known && row.processName()) return *row.processName();
      return std::nullopt;
    case ListColumn::user:
      if (row.details() && row.details()->user) return *row.details()->user;
      return std::nullopt;
    case ListColumn::portName:
      if (row.portName()) return *row.portName();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// A connection's count of bytes sent or received as a number column holds it (no connection
// carries 2^63 bytes); none unless both are known, as the views show them.
std::optional<std::int64_t> bytesIn(const PortRow& row, bool sent) {
  const ConnectionTraffic& traffic = row.traffic();
  if (!traffic.bytesSent || !traffic.bytesReceived) return std::nullopt;
  const std::uint64_t bytes = sent ? *traffic.bytesSent : *traffic.bytesReceived;
  return std::int64_t(std::min<std::uint64_t>(bytes, std::numeric_limits<std::int64_t>::max()));
}

// The number a number column sorts by; none for a row without one.
std::optional<std::int64_t> numberIn(const PortRow& row, ListColumn column) {
  switch (column) {
    case ListColumn::port:
      return row.port();
    case ListColumn::pid:
      if (row.ownerStatus() == OwnerStatus::known) return row.pid();
      return std::nullopt;
    case ListColumn::sent:
      return bytesIn(row, true);
    case ListColumn::received:
      return bytesIn(row, false);
    default:
      return std::nullopt;
  }
}

bool isNumberColumn(ListColumn column) {
  return column == ListColumn::port || column == ListColumn::pid || column == ListColumn::sent ||
         column == ListColumn::received;
}
bool isAddressColumn(ListColumn column) {
  return column == ListColumn::localAddress || column == ListColumn::remoteAddress;
}

// Texts without regard to letter case, then by their characters, so that the order is total.
std::strong_ordering compareTexts(std::string_view a, std::string_view b) {
  const std::string lowerA = runtime::toLower(a);
  const std::string lowerB = runtime::toLower(b);
  if (const auto order = lowerA <=> lowerB; order != 0) return order;
  return a <=> b;
}

std::strong_ordering compareAddresses(std::string_view a, std::string_view b) {
  const auto keyA = addressKeyOf(a);
  const auto keyB = addressKeyOf(b);
  if (keyA && keyB) {
    if (const auto order = *keyA <=> *keyB; order != 0) return order;
    return a <=> b;
  }
  if (keyA || keyB) return keyA ? std::strong_ordering::less : std::strong_ordering::greater;
  return a <=> b;
}

// How `a` and `b` compare in `column`: none when one of them has no value there (it then comes
// last whatever the direction), with `aMissing` telling which.
struct ColumnOrder {
  std::strong_ordering order = std::strong_ordering::equal;
  bool aMissing = false;
  bool bMissing = false;
};

ColumnOrder compareIn(const PortRow& a, const PortRow& b, ListColumn column) {
  if (isNumberColumn(column)) {
    const auto x = numberIn(a, column);
    const auto y = numberIn(b, column);
    if (!x || !y) return {std::strong_ordering::equal, !x, !y};
    return {*x <=> *y};
  }
  if (isAddressColumn(column)) {
    const std::string_view x = addressIn(a, column);
    const std::string_view y = addressIn(b, column);
    if (x.empty() || y.empty()) return {std::strong_ordering::equal, x.empty(), y.empty()};
    return {compareAddresses(x, y)};
  }
  const auto x = textIn(a, column);
  const auto y = textIn(b, column);
  if (!x || !y) return {std::strong_ordering::equal, !x, !y};
  return {compareTexts(*x, *y)};
}

// The default order's key: listening rows first, then by port, then by protocol text.
auto defaultKey(const PortRow& row) {
  return std::make_tuple(!row.isListening(), row.port(), std::string_view(row.protocol()));
}

constexpr std::uint64_t kMissing = std::numeric_limits<std::uint64_t>::max();

// Each row's place in a column as a number from 0 to `highest`: equal values get equal numbers,
// and a row without a value kMissing.
struct Ranks {
  std::vector<std::uint64_t> values;
  std::uint64_t highest = 0;
};

// Dense numbers for values that sort as `ids` order them: `ids[i]` names row i's value among
// `count` distinct ones (kMissing for none), `less` orders two of those.
template <class Less>
Ranks denseRanks(const std::vector<std::uint64_t>& ids, std::size_t count, Less less) {
  std::vector<std::uint32_t> byValue(count);
  for (std::uint32_t id = 0; id < count; ++id) byValue[id] = id;
  std::sort(byValue.begin(), byValue.end(), less);
  std::vector<std::uint64_t> rankOf(count);
  std::uint64_t rank = 0;
  for (std::size_t place = 0; place < count; ++place) {
    if (place > 0 && less(byValue[place - 1], byValue[place])) ++rank;
    rankOf[byValue[place]] = rank;
  }
  Ranks ranks{std::vector<std::uint64_t>(ids.size(), kMissing), rank};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] != kMissing) ranks.values[i] = rankOf[ids[i]];
  }
  return ranks;
}

// Addresses: each distinct host parsed and ranked once (a busy list has far fewer hosts than
// rows), then host and port make the number; what is no address ranks after every address, by
// its text.
Ranks addressRanks(const std::vector<PortRow>& rows, ListColumn column) {
  // A host as two numbers and its zone: compared as fast as numbers are.
  struct Host {
    std::string_view text;
    bool address = false;
    std::uint8_t family = 0;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::string_view zone;
  };
  const auto hostOfText = [](std::string_view text) {
    Host host;
    host.text = text;
    const std::optional<AddressKey> key = hostKeyOf(text);
    if (!key) return host;
    host.address = true;
    host.family = key->family;
    for (int i = 0; i < 8; ++i) {
      host.high = host.high << 8 | key->bytes[std::size_t(i)];
      host.low = host.low << 8 | key->bytes[std::size_t(i) + 8];
    }
    host.zone = key->zone;
    return host;
  };
  std::vector<Host> hosts;
  std::unordered_map<std::string_view, std::uint32_t> hostIds;
  std::vector<std::string_view> others;  // addresses that are none, whole
  std::unordered_map<std::string_view, std::uint32_t> otherIds;
  struct Place {
    std::uint32_t id = 0;
    std::int64_t port = 0;
    bool address = false;
    bool present = false;
  };
  std::vector<Place> places(rows.size());
  hostIds.reserve(rows.size() / 4);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view text = addressIn(rows[i], column);
    if (text.empty()) continue;
    const auto [host, portText] = hostAndPort(text);
    const std::optional<std::int64_t> port = portKeyOf(portText);
    std::optional<std::uint32_t> hostId;
    if (port) {
      const auto [found, added] = hostIds.try_emplace(host, std::uint32_t(hosts.size()));
      if (added) hosts.push_back(hostOfText(host));
      if (hosts[found->second].address) hostId = found->second;
    }
    if (hostId) {
      places[i] = {*hostId, *port, true, true};
    } else {
      const auto [found, added] = otherIds.try_emplace(text, std::uint32_t(others.size()));
      if (added) others.push_back(text);
      places[i] = {found->second, 0, false, true};
    }
  }
  std::vector<std::uint64_t> hostOf(hosts.size());
  for (std::uint32_t id = 0; id < hosts.size(); ++id) hostOf[id] = id;
  const Ranks hostRanks =
      denseRanks(hostOf, hosts.size(), [&hosts](std::uint32_t a, std::uint32_t b) {
        const Host& x = hosts[a];
        const Host& y = hosts[b];
        return std::tie(x.family, x.high, x.low, x.zone, x.text) <
               std::tie(y.family, y.high, y.low, y.zone, y.text);
      });
  std::vector<std::uint64_t> otherOf(others.size());
  for (std::uint32_t id = 0; id < others.size(); ++id) otherOf[id] = id;
  const Ranks otherRanks =
      denseRanks(otherOf, others.size(),
                 [&others](std::uint32_t a, std::uint32_t b) { return others[a] < others[b]; });
  // A host's rank and its port (-1 to 65535, one added) in 17 bits.
  constexpr int kPortBits = 17;
  const std::uint64_t firstOther = hosts.empty() ? 0 : (hostRanks.highest + 1) << kPortBits;
  Ranks ranks{std::vector<std::uint64_t>(rows.size(), kMissing), 0};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Place& place = places[i];
    if (!place.present) continue;
    const std::uint64_t rank =
        place.address ? (hostRanks.values[place.id] << kPortBits) | std::uint64_t(place.port + 1)
                      : firstOther + otherRanks.values[place.id];
    ranks.values[i] = rank;
    ranks.highest = std::max(ranks.highest, rank);
  }
  return ranks;
}

Ranks ranksIn(const std::vector<PortRow>& rows, ListColumn column) {
  if (isNumberColumn(column)) {
    Ranks ranks{std::vector<std::uint64_t>(rows.size(), kMissing), 0};
    std::optional<std::int64_t> lowest;
    for (const PortRow& row : rows) {
      if (const auto value = numberIn(row, column))
        lowest = std::min(lowest.value_or(*value), *value);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (const auto value = numberIn(rows[i], column)) {
        // Unsigned arithmetic: the span of two 64-bit values can exceed the signed range.
        ranks.values[i] = std::min(std::uint64_t(*value) - std::uint64_t(*lowest), kMissing - 1);
        ranks.highest = std::max(ranks.highest, ranks.values[i]);
      }
    }
    return ranks;
  }
  if (isAddressColumn(column)) return addressRanks(rows, column);
  // Texts: few distinct ones (process names, states, users), ranked once each.
  std::unordered_map<std::string_view, std::uint32_t> distinct;
  std::vector<std::string_view> texts;
  std::vector<std::uint64_t> ids(rows.size(), kMissing);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (const auto text = textIn(rows[i], column)) {
      const auto [found, added] = distinct.try_emplace(*text, std::uint32_t(texts.size()));
      if (added) texts.push_back(*text);
      ids[i] = found->second;
    }
  }
  std::vector<std::string> lowered;
  lowered.reserve(texts.size());
  for (const std::string_view text : texts) lowered.push_back(runtime::toLower(text));
  return denseRanks(ids, texts.size(), [&](std::uint32_t a, std::uint32_t b) {
    if (lowered[a] != lowered[b]) return lowered[a] < lowered[b];
    return texts[a] < texts[b];
  });
}

// How many bits a number up to `highest` takes.
int bitsFor(std::uint64_t highest) {
  int bits = 0;
  while (bits < 64 && (highest >> bits) != 0) ++bits;
  return bits;
}

}  // namespace

std::string_view columnId(ListColumn column) {
  return kColumnIds[std::size_t(column)];
}

std::optional<ListColumn> columnNamed(std::string_view id) {
  for (std::size_t i = 0; i < kListColumnCount; ++i) {
    if (kColumnIds[i] == id) return ListColumn(i);
  }
  return std::nullopt;
}

ListSort ListSort::parse(std::string_view stored) {
  ListSort sort;
  while (!stored.empty() && sort.keys.size() < kMostKeys) {
    const std::size_t comma = stored.find(',');
    std::string_view item = stored.substr(0, comma);
    stored = comma == std::string_view::npos ? std::string_view() : stored.substr(comma + 1);
    const bool descending = item.starts_with('-');
    if (descending) item.remove_prefix(1);
    const auto column = columnNamed(item);
    if (!column || sort.keyOf(*column)) continue;
    sort.keys.push_back({*column, descending});
  }
  return sort;
}

std::string ListSort::stored() const {
  std::string text;
  for (const SortKey& key : keys) {
    if (!text.empty()) text += ',';
    if (key.descending) text += '-';
    text += columnId(key.column);
  }
  return text;
}

ListSort ListSort::clicked(ListColumn column) const {
  const bool reverse = keys.size() == 1 && keys[0].column == column && !keys[0].descending;
  return ListSort{{{column, reverse}}};
}

ListSort ListSort::added(ListColumn column) const {
  ListSort next = *this;
  for (SortKey& key : next.keys) {
    if (key.column == column) {
      key.descending = !key.descending;
      return next;
    }
  }
  if (next.keys.size() == kMostKeys) next.keys.pop_back();
  next.keys.push_back({column, false});
  return next;
}

std::optional<std::pair<std::size_t, SortKey>> ListSort::keyOf(ListColumn column) const {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].column == column) return std::pair(i, keys[i]);
  }
  return std::nullopt;
}

std::vector<std::uint32_t> sortedOrder(const std::vector<PortRow>& rows, const ListSort& sort) {
  std::vector<std::uint32_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = std::uint32_t(i);
  if (sort.keys.empty()) return order;

  // Each key's ranks, turned around for a descending key, a missing value after the rest
  // (highest + 1) in either direction.
  std::vector<Ranks> ranks;
  int bits = 0;
  for (const SortKey& key : sort.keys) {
    Ranks rank = ranksIn(rows, key.column);
    for (std::uint64_t& value : rank.values) {
      if (value == kMissing) {
        value = rank.highest + 1;
      } else if (key.descending) {
        value = rank.highest - value;
      }
    }
    rank.highest += 1;
    bits += bitsFor(rank.highest);
    ranks.push_back(std::move(rank));
  }
  if (bits <= 64) {
    // The keys packed into one number, paired with the row's index, which keeps ties in place:
    // the fastest sort there is for them.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> items(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::uint64_t packed = 0;
      for (const Ranks& rank : ranks) {
        const int width = bitsFor(rank.highest);
        packed = (width == 64 ? 0 : packed << width) | rank.values[i];
      }
      items[i] = {packed, std::uint32_t(i)};
    }
    std::sort(items.begin(), items.end());
    for (std::size_t i = 0; i < items.size(); ++i) order[i] = items[i].second;
    return order;
  }
  std::sort(order.begin(), order.end(), [&ranks](std::uint32_t a, std::uint32_t b) {
    for (const Ranks& rank : ranks) {
      if (rank.values[a] != rank.values[b]) return rank.values[a] < rank.values[b];
    }
    return a < b;
  });
  return order;
}

bool sortsBefore(const PortRow& a, const PortRow& b, const ListSort& sort) {
  for (const SortKey& key : sort.keys) {
    const ColumnOrder compared = compareIn(a, b, key.column);
    if (compared.aMissing != compared.bMissing) return compared.bMissing;
    if (compared.aMissing) continue;
    if (compared.order != 0) return key.descending ? compared.order > 0 : compared.order < 0;
  }
  return defaultKey(a) < defaultKey(b);
}

}  // namespace velkin
