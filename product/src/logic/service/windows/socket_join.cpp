#include "product/src/logic/service/windows/socket_join.h"

#include <memory>
#include <unordered_map>
#include <utility>

#include "product/src/logic/service/sockets/socket_rows.h"

namespace velkin::windows_sockets {

std::vector<PortRow> joinSocketsToProcesses(const std::vector<OwnedSocket>& sockets,
                                            const std::vector<ProcessEntry>& processes) {
  std::unordered_map<std::uint32_t, const std::string*> snapshotNames;
  snapshotNames.reserve(processes.size());
  for (const ProcessEntry& process : processes)
    snapshotNames.try_emplace(process.pid, &process.name);

  // Only the processes that own a socket get a name string, each exactly one.
  std::unordered_map<std::uint32_t, std::shared_ptr<const std::string>> sharedNames;
  std::vector<PortRow> rows;
  rows.reserve(sockets.size());
  for (const OwnedSocket& owned : sockets) {
    auto [entry, added] = sharedNames.try_emplace(owned.pid);
    if (added) {
      if (const auto found = snapshotNames.find(owned.pid); found != snapshotNames.end()) {
        entry->second = std::make_shared<const std::string>(*found->second);
      }
    }
    rows.push_back(sockets::portRowOf(owned.socket, owned.pid, entry->second));
  }
  return rows;
}

}  // namespace velkin::windows_sockets
