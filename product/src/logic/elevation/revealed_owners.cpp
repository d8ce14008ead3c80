#include "product/src/logic/elevation/revealed_owners.h"

#include <memory>
#include <utility>

namespace velkin {

void RevealedOwners::add(Key socket, std::vector<SocketHolder> holders) {
  if (!holders.empty()) sockets_[std::move(socket)] = std::move(holders);
}

const std::vector<SocketHolder>* RevealedOwners::holdersOf(const PortRow& row) const {
  const auto found = sockets_.find({row.protocol(), row.localAddress(), row.foreignAddress()});
  return found == sockets_.end() ? nullptr : &found->second;
}

std::vector<PortRow> withRevealedOwners(std::vector<PortRow> rows, const RevealedOwners& owners,
                                        const StillRuns& stillRuns, std::size_t* filled) {
  if (filled) *filled = 0;
  if (owners.size() == 0) return rows;
  const auto startOf = [](const SocketHolder& holder) {
    return holder.details ? holder.details->startMark : std::nullopt;
  };
  for (PortRow& row : rows) {
    if (row.ownerStatus() != OwnerStatus::notVisible || row.place()) continue;
    const std::vector<SocketHolder>* holders = owners.holdersOf(row);
    if (!holders) continue;
    std::vector<SocketHolder> running;
    for (const SocketHolder& holder : *holders) {
      if (stillRuns(holder.pid, startOf(holder))) running.push_back(holder);
    }
    if (running.empty()) continue;
    auto others = std::make_shared<std::vector<SocketHolder>>(running.begin() + 1, running.end());
    const SocketHolder& first = running.front();
    row =
        PortRow(row.protocol(), row.localAddress(), row.port(), first.pid, row.state(), first.name,
                row.foreignAddress(), first.details, OwnerStatus::known, std::move(others));
    if (filled) ++*filled;
  }
  return rows;
}

}  // namespace velkin
