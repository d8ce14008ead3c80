#include "product/src/logic/parser/port_rows_builder.h"

#include <algorithm>
#include <cstdint>

namespace velkin {
namespace {

// The display order of one row, worked out once so the sort compares plain values and moves
// small keys instead of whole rows.
struct SortKey {
  bool notListening;
  std::int64_t port;
  const std::string* protocol;
  std::uint32_t index;
};

bool displaysBefore(const SortKey& a, const SortKey& b) {
  if (a.notListening != b.notListening) return b.notListening;
  if (a.port != b.port) return a.port < b.port;
  return *a.protocol < *b.protocol;  // by character codes, so "TCP" before "UDP"
}

}  // namespace

std::vector<PortRow> buildPortRows(std::vector<PortRow> rows, const ProcessNames& names) {
  std::vector<SortKey> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PortRow& row = rows[i];
    keys.push_back(
        {!row.isListening(), row.port(), &row.protocol(), static_cast<std::uint32_t>(i)});
  }
  std::sort(keys.begin(), keys.end(), displaysBefore);

  std::vector<PortRow> result;
  result.reserve(rows.size());
  for (const SortKey& key : keys) {
    PortRow& row = rows[key.index];
    const auto name = names.find(row.pid());
    result.push_back(std::move(row).withProcessName(name == names.end() ? nullptr : name->second));
  }
  return result;
}

}  // namespace velkin
