#include "product/src/logic/models/row_changes.h"

#include <algorithm>
#include <unordered_map>

namespace velkin {

RowChanges compareRows(std::size_t beforeCount, const RowAt& before, std::size_t afterCount,
                       const RowAt& after) {
  // Each identity of the old list with its indices, to be taken first to first. Nearly every
  // identity is unique, so the first index sits in the entry and only repeats go to the list.
  struct Entry {
    std::size_t first;
    std::vector<std::size_t> more;
    std::size_t taken = 0;
  };
  std::unordered_map<PortRowIdentity, Entry, PortRowIdentityHash> old;
  old.reserve(beforeCount);
  for (std::size_t i = 0; i < beforeCount; ++i) {
    auto [entry, added] = old.try_emplace(identityOf(before(i)), Entry{i, {}});
    if (!added) entry->second.more.push_back(i);
  }

  RowChanges changes;
  std::vector<bool> matched(beforeCount, false);
  for (std::size_t i = 0; i < afterCount; ++i) {
    const auto entry = old.find(identityOf(after(i)));
    if (entry == old.end() || entry->second.taken > entry->second.more.size()) {
      changes.appeared.push_back(i);
      continue;
    }
    Entry& match = entry->second;
    const std::size_t from = match.taken == 0 ? match.first : match.more[match.taken - 1];
    ++match.taken;
    matched[from] = true;
    changes.kept.emplace_back(from, i);
  }
  for (std::size_t i = 0; i < beforeCount; ++i) {
    if (!matched[i]) changes.gone.push_back(i);
  }
  std::sort(changes.kept.begin(), changes.kept.end());
  for (const auto& [from, to] : changes.kept) {
    const PortRow& was = before(from);
    const PortRow& is = after(to);
    if (was.state() != is.state() || !sameHolders(was, is)) changes.changed.emplace_back(from, to);
  }
  return changes;
}

RowChanges compareRows(std::span<const PortRow> before, std::span<const PortRow> after) {
  return compareRows(
      before.size(), [before](std::size_t i) -> const PortRow& { return before[i]; }, after.size(),
      [after](std::size_t i) -> const PortRow& { return after[i]; });
}

}  // namespace velkin
