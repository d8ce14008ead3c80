#include "product/src/logic/service/windows/socket_join.h"

#include <memory>
#include <unordered_map>
#include <utility>

#include "product/src/logic/service/sockets/socket_rows.h"

namespace velkin::windows_sockets {
namespace {

// What every row of one process shares.
struct Owner {
  std::shared_ptr<const std::string> name;
  std::shared_ptr<const ProcessDetails> details;
};

}  // namespace

std::vector<PortRow> joinSocketsToProcesses(const std::vector<OwnedSocket>& sockets,
                                            const std::vector<ProcessEntry>& processes,
                                            const DetailsByPid& details) {
  std::unordered_map<std::uint32_t, const std::string*> snapshotNames;
  snapshotNames.reserve(processes.size());
  for (const ProcessEntry& process : processes)
    snapshotNames.try_emplace(process.pid, &process.name);

  // Only the processes that own a socket get a name string, each exactly one.
  std::unordered_map<std::uint32_t, Owner> owners;
  std::vector<PortRow> rows;
  rows.reserve(sockets.size());
  for (const OwnedSocket& owned : sockets) {
    auto [entry, added] = owners.try_emplace(owned.pid);
    if (added) {
      if (const auto found = snapshotNames.find(owned.pid); found != snapshotNames.end()) {
        entry->second.name = std::make_shared<const std::string>(*found->second);
      }
      if (const auto described = details.find(owned.pid); described != details.end()) {
        entry->second.details = described->second;
      }
    }
    rows.push_back(
        sockets::portRowOf(owned.socket, owned.pid, entry->second.name, entry->second.details));
  }
  return rows;
}

}  // namespace velkin::windows_sockets
