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
    "port",        "protocol", "localAddress", "remoteAddress", "state",
    "processName", "pid",      "user",         "portName"};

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

std::optional<AddressKey> addressKeyOf(std::string_view address) {
  AddressKey key;
  std::string_view host;
  std::string_view port;
  if (address.starts_with('[')) {
    const std::size_t close = address.find(']');
    if (close == std::string_view::npos || address.substr(close + 1, 1) != ":") return std::nullopt;
    host = address.substr(1, close - 1);
    port = address.substr(close + 2);
    if (const std::size_t percent = host.find('%'); percent != std::string_view::npos) {
      key.zone = host.substr(percent + 1);
      host = host.substr(0, percent);
    }
    if (!parseIpv6(host, key.bytes)) return std::nullopt;
    key.family = 6;
  } else {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    host = address.substr(0, colon);
    port = address.substr(colon + 1);
    if (!parseIpv4(host, key.bytes.data())) return std::nullopt;
    key.family = 4;
  }
  if (port != "*") {
    const auto number = numberOf(port, 10, 65535);
    if (!number) return std::nullopt;
    key.port = *number;
  }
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

// The number a number column sorts by; none for a row without one.
std::optional<std::int64_t> numberIn(const PortRow& row, ListColumn column) {
  if (column == ListColumn::port) return row.port();
  if (row.ownerStatus() == OwnerStatus::known) return row.pid();
  return std::nullopt;
}

bool isNumberColumn(ListColumn column) {
  return column == ListColumn::port || column == ListColumn::pid;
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

// Each row's place in `column`, as a number: equal values get equal numbers, and a row without
// a value kMissing.
std::vector<std::uint64_t> ranksIn(const std::vector<PortRow>& rows, ListColumn column) {
  std::vector<std::uint64_t> ranks(rows.size(), kMissing);
  if (isNumberColumn(column)) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (const auto value = numberIn(rows[i], column)) {
        // Order-preserving from signed to unsigned, short of kMissing.
        ranks[i] = std::min(std::uint64_t(*value) ^ (std::uint64_t{1} << 63), kMissing - 1);
      }
    }
    return ranks;
  }
  if (isAddressColumn(column)) {
    struct Keyed {
      std::optional<AddressKey> key;
      std::string_view text;
      std::uint32_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string_view text = addressIn(rows[i], column);
      if (!text.empty()) keyed.push_back({addressKeyOf(text), text, std::uint32_t(i)});
    }
    const auto less = [](const Keyed& a, const Keyed& b) {
      if (a.key && b.key) {
        if (const auto order = *a.key <=> *b.key; order != 0) return order < 0;
        return a.text < b.text;
      }
      if (a.key || b.key) return a.key.has_value();
      return a.text < b.text;
    };
    std::sort(keyed.begin(), keyed.end(), less);
    std::uint64_t rank = 0;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
      if (i > 0 && less(keyed[i - 1], keyed[i])) ++rank;
      ranks[keyed[i].index] = rank;
    }
    return ranks;
  }
  // Texts: few distinct ones (process names, states, users), ranked once each.
  std::unordered_map<std::string_view, std::uint32_t> distinct;
  std::vector<std::uint32_t> textOf(rows.size(), std::numeric_limits<std::uint32_t>::max());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (const auto text = textIn(rows[i], column)) {
      textOf[i] = distinct.try_emplace(*text, std::uint32_t(distinct.size())).first->second;
    }
  }
  std::vector<std::pair<std::string, std::string_view>> texts(distinct.size());
  for (const auto& [text, id] : distinct) texts[id] = {runtime::toLower(text), text};
  std::vector<std::uint32_t> byText(texts.size());
  for (std::uint32_t id = 0; id < byText.size(); ++id) byText[id] = id;
  std::sort(byText.begin(), byText.end(),
            [&texts](std::uint32_t a, std::uint32_t b) { return texts[a] < texts[b]; });
  std::vector<std::uint64_t> rankOfText(texts.size());
  for (std::size_t place = 0; place < byText.size(); ++place) rankOfText[byText[place]] = place;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (textOf[i] != std::numeric_limits<std::uint32_t>::max()) ranks[i] = rankOfText[textOf[i]];
  }
  return ranks;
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

  // Each key's ranks, turned around for a descending key; a missing value stays last.
  std::vector<std::vector<std::uint64_t>> ranks;
  for (const SortKey& key : sort.keys) {
    std::vector<std::uint64_t> rank = ranksIn(rows, key.column);
    if (key.descending) {
      for (std::uint64_t& value : rank) {
        if (value != kMissing) value = kMissing - 1 - value;
      }
    }
    ranks.push_back(std::move(rank));
  }
  if (ranks.size() == 1) {
    // One key: pairs of rank and index sort fastest, and the index keeps ties in place.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> items(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) items[i] = {ranks[0][i], std::uint32_t(i)};
    std::sort(items.begin(), items.end());
    for (std::size_t i = 0; i < items.size(); ++i) order[i] = items[i].second;
    return order;
  }
  std::sort(order.begin(), order.end(), [&ranks](std::uint32_t a, std::uint32_t b) {
    for (const std::vector<std::uint64_t>& rank : ranks) {
      if (rank[a] != rank[b]) return rank[a] < rank[b];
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
