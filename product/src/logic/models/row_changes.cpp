#include "product/src/logic/models/row_changes.h"

#include <algorithm>
#include <unordered_map>

namespace velkin {

RowChanges compareRows(std::span<const PortRow> before, std::span<const PortRow> after) {
  // Each identity of the old list with its indices, to be taken first to first. Nearly every
  // identity is unique, so the first index sits in the entry and only repeats go to the list.
  struct Entry {
    std::size_t first;
    std::vector<std::size_t> more;
    std::size_t taken = 0;
  };
  std::unordered_map<PortRowIdentity, Entry, PortRowIdentityHash> old;
  old.reserve(before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    auto [entry, added] = old.try_emplace(identityOf(before[i]), Entry{i, {}});
    if (!added) entry->second.more.push_back(i);
  }

  RowChanges changes;
  std::vector<bool> matched(before.size(), false);
  for (std::size_t i = 0; i < after.size(); ++i) {
    const auto entry = old.find(identityOf(after[i]));
    if (entry == old.end() || entry->second.taken > entry->second.more.size()) {
      changes.appeared.push_back(i);
      continue;
    }
    Entry& match = entry->second;
    const std::size_t from = match.taken == 0 ? match.first : match.more[match.taken - 1];
    ++match.taken;
    matched[from] = true;
    if (before[from].state() != after[i].state()) changes.changed.emplace_back(from, i);
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!matched[i]) changes.gone.push_back(i);
  }
  std::sort(changes.changed.begin(), changes.changed.end());
  return changes;
}

}  // namespace velkin
