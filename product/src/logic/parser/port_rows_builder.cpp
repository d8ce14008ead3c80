#include "product/src/logic/parser/port_rows_builder.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace velkin {
namespace {

// Ranks the distinct protocol texts by character codes ("TCP" before "UDP"). Real output has two
// of them, so a short list searched from the front serves best; with more than a handful the
// sort compares the texts themselves instead.
class ProtocolRanks {
 public:
  static constexpr std::size_t kMostRanked = 8;

  explicit ProtocolRanks(const std::vector<PortRow>& rows) {
    for (const PortRow& row : rows) {
      if (std::find(texts_.begin(), texts_.end(), row.protocol()) != texts_.end()) continue;
      if (texts_.size() == kMostRanked) {
        complete_ = false;
        texts_.clear();
        return;
      }
      texts_.push_back(row.protocol());
    }
    std::sort(texts_.begin(), texts_.end());
  }

  // False when there were too many texts to rank.
  bool complete() const { return complete_; }
  std::size_t size() const { return texts_.size(); }

  std::uint32_t rankOf(std::string_view protocol) const {
    return static_cast<std::uint32_t>(std::find(texts_.begin(), texts_.end(), protocol) -
                                      texts_.begin());
  }

 private:
  std::vector<std::string_view> texts_;  // views into the rows
  bool complete_ = true;
};

// The display order by comparisons: for any ports and protocol texts.
std::vector<std::uint32_t> orderByComparison(const std::vector<PortRow>& rows) {
  struct Key {
    bool notListening;
    std::int64_t port;
    std::uint32_t index;
  };
  std::vector<Key> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    keys.push_back({!rows[i].isListening(), rows[i].port(), static_cast<std::uint32_t>(i)});
  }
  std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    if (a.notListening != b.notListening) return b.notListening;
    if (a.port != b.port) return a.port < b.port;
    return rows[a.index].protocol() < rows[b.index].protocol();  // by character codes
  });
  std::vector<std::uint32_t> order(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;
  return order;
}

// The display order by a radix sort, when the three sort keys pack into 32 bits: that is when
// the ports span a small range, as real ports (0 to 65535) do. Returns false otherwise.
bool orderByRadix(const std::vector<PortRow>& rows, std::vector<std::uint32_t>& order) {
  const ProtocolRanks ranks(rows);
  if (!ranks.complete() || rows.empty()) return false;
  const auto [lowest, highest] =
      std::minmax_element(rows.begin(), rows.end(),
                          [](const PortRow& a, const PortRow& b) { return a.port() < b.port(); });
  // Unsigned arithmetic: the span of two 64-bit ports can exceed the signed range.
  const std::uint64_t lowestPort = static_cast<std::uint64_t>(lowest->port());
  const std::uint64_t span = static_cast<std::uint64_t>(highest->port()) - lowestPort + 1;
  const std::uint64_t rankCount = std::max<std::size_t>(ranks.size(), 1);
  constexpr std::uint64_t kKeyLimit = std::uint64_t{1} << 32;
  if (span == 0 || span > kKeyLimit / (2 * rankCount)) return false;

  // Each item is (key << 32) | row index, the key being listening, then port, then protocol.
  std::vector<std::uint64_t> items(rows.size());
  std::uint64_t largestKey = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PortRow& row = rows[i];
    const std::uint64_t key =
        ((row.isListening() ? 0 : span) + (static_cast<std::uint64_t>(row.port()) - lowestPort)) *
            rankCount +
        ranks.rankOf(row.protocol());
    largestKey = std::max(largestKey, key);
    items[i] = (key << 32) | i;
  }

  // Least significant digit first; each pass is stable, so the passes compose.
  constexpr int kDigitBits = 11;
  constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
  std::vector<std::uint64_t> scratch(items.size());
  for (int shift = 32; shift < 64 && (largestKey >> (shift - 32)) != 0; shift += kDigitBits) {
    std::size_t counts[kBuckets] = {};
    for (std::uint64_t item : items) ++counts[(item >> shift) & (kBuckets - 1)];
    std::size_t total = 0;
    for (std::size_t& count : counts) total += std::exchange(count, total);
    for (std::uint64_t item : items) scratch[counts[(item >> shift) & (kBuckets - 1)]++] = item;
    items.swap(scratch);
  }

  order.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) order[i] = static_cast<std::uint32_t>(items[i]);
  return true;
}

void prefetch(const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

// The rows in display order, each passed through `finish` on its way.
template <typename Finish>
std::vector<PortRow> inDisplayOrder(std::vector<PortRow> rows, Finish finish) {
  std::vector<std::uint32_t> order;
  if (!orderByRadix(rows, order)) order = orderByComparison(rows);

  // Gather the rows in display order. They sit all over the input, so fetch a few ahead: the
  // loads are independent and can overlap.
  constexpr std::size_t kAhead = 16;
  const std::size_t count = rows.size();
  std::vector<PortRow> result;
  result.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) {
      const char* ahead = reinterpret_cast<const char*>(&rows[order[i + kAhead]]);
      for (std::size_t offset = 0; offset < sizeof(PortRow); offset += 64) prefetch(ahead + offset);
    }
    result.push_back(finish(std::move(rows[order[i]])));
  }
  return result;
}

}  // namespace

std::vector<PortRow> buildPortRows(std::vector<PortRow> rows, const ProcessNames& names) {
  return inDisplayOrder(std::move(rows), [&names](PortRow&& row) {
    const auto name = names.find(row.pid());
    return std::move(row).withProcessName(name == names.end() ? nullptr : name->second);
  });
}

std::vector<PortRow> sortPortRows(std::vector<PortRow> rows) {
  return inDisplayOrder(std::move(rows), [](PortRow&& row) { return std::move(row); });
}

}  // namespace velkin
