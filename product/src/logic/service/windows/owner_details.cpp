#include "product/src/logic/service/windows/owner_details.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <unordered_set>
#include <utility>

namespace velkin::windows_sockets {
namespace {

using Accounts = std::unordered_map<std::string, std::optional<std::string>>;
using Versions = std::unordered_map<std::string, VersionStrings>;

// What `reader` answers for `arguments`, or nothing when there is no reader or it throws: no
// detail fails a scan.
template <class Result, class... Parameters, class... Arguments>
Result readOrNothing(const std::function<Result(Parameters...)>& reader, Arguments&&... arguments) {
  if (!reader) return Result{};
  try {
    return reader(std::forward<Arguments>(arguments)...);
  } catch (const std::exception&) {
    return Result{};
  }
}

bool isSystemPid(std::uint32_t pid) {
  return pid == 0 || pid == 4;
}

// One scan's reading: what it reads goes into a new memory, copied from the last one only where
// something was added.
class DetailsReading {
 public:
  DetailsReading(const DetailReaders& readers, std::shared_ptr<const DetailMemory> memory)
      : readers_(readers), last_(std::move(memory)) {
    if (readers_.services) {
      try {
        services_ = readers_.services();
      } catch (const std::exception&) {
        services_.reset();
      }
    }
  }

  OwnerDetails run(const std::vector<ProcessEntry>& owners) {
    OwnerDetails result;
    auto next = std::make_shared<DetailMemory>();
    bool changed = false;
    for (const ProcessEntry& owner : owners) {
      if (isSystemPid(owner.pid) || result.byPid.contains(owner.pid)) continue;
      DetailMemory::Process process{.start = readOrNothing(readers_.start, owner.pid),
                                    .name = owner.name,
                                    .parentPid = owner.parentPid,
                                    .details = nullptr};
      const DetailMemory::Process* known = rememberedProcess(owner.pid);
      if (known && known->start == process.start && known->name == process.name &&
          known->parentPid == process.parentPid) {
        process.details = withServicesOfThisScan(known->details, owner.pid);
        changed = changed || process.details != known->details;
      } else {
        process.details = read(owner, process.start);
        changed = true;
      }
      result.byPid.emplace(owner.pid, process.details);
      next->processes.emplace(owner.pid, std::move(process));
    }
    // Every owner was remembered as it is, and no remembered process is gone.
    if (!changed && last_ && next->processes.size() == last_->processes.size() && !addedAccounts_ &&
        !addedVersions_) {
      result.memory = last_;
      return result;
    }
    next->accounts = addedAccounts_ ? std::move(addedAccounts_) : rememberedAccounts();
    next->versions = versionsOfPathsIn(*next);
    result.memory = std::move(next);
    return result;
  }

 private:
  const DetailMemory::Process* rememberedProcess(std::uint32_t pid) const {
    if (!last_) return nullptr;
    const auto found = last_->processes.find(pid);
    return found == last_->processes.end() ? nullptr : &found->second;
  }

  std::vector<std::string> servicesOf(std::uint32_t pid) const {
    if (!services_) return {};
    const auto found = services_->find(pid);
    return found == services_->end() ? std::vector<std::string>{} : found->second;
  }

  std::shared_ptr<const ProcessDetails> withServicesOfThisScan(
      std::shared_ptr<const ProcessDetails> details, std::uint32_t pid) const {
    if (!services_) return details;
    const auto found = services_->find(pid);
    const bool same =
        found == services_->end() ? details->services.empty() : found->second == details->services;
    if (same) return details;
    auto changed = std::make_shared<ProcessDetails>(*details);
    changed->services = servicesOf(pid);
    return changed;
  }

  std::shared_ptr<const ProcessDetails> read(const ProcessEntry& owner, const ProcessStart& start) {
    auto details = std::make_shared<ProcessDetails>();
    if (owner.parentPid != 0) details->parentPid = owner.parentPid;
    details->services = servicesOf(owner.pid);
    details->startTime = start.time;
    if (!start.time) {
      // It cannot be opened: what the snapshot and the services say is all there is.
      details->pathGap = start.gap;
      return details;
    }
    ProcessFacts facts = readOrNothing(readers_.facts, owner.pid);
    details->path = std::move(facts.path);
    details->pathGap = facts.pathGap;
    // Windows starts no other program in a process's place: the image path tells the program.
    details->programMark = details->path;
    details->commandLine = std::move(facts.commandLine);
    if (facts.userSid) details->user = account(*facts.userSid);
    details->critical = facts.critical;
    if (details->path) {
      const VersionStrings& strings = version(*details->path);
      details->description = strings.description;
      details->company = strings.company;
    }
    return details;
  }

  std::shared_ptr<const Accounts> rememberedAccounts() const {
    return last_ && last_->accounts ? last_->accounts : std::make_shared<const Accounts>();
  }

  const std::optional<std::string>& account(const std::string& sid) {
    if (!addedAccounts_) {
      const std::shared_ptr<const Accounts> remembered = rememberedAccounts();
      if (const auto found = remembered->find(sid); found != remembered->end()) {
        return found->second;
      }
      addedAccounts_ = std::make_shared<Accounts>(*remembered);
    }
    auto [entry, added] = addedAccounts_->try_emplace(sid);
    if (added) entry->second = readOrNothing(readers_.account, sid);
    return entry->second;
  }

  const VersionStrings& version(const std::string& path) {
    if (addedVersions_) {
      if (const auto found = addedVersions_->find(path); found != addedVersions_->end()) {
        return found->second;
      }
    }
    if (last_ && last_->versions) {
      if (const auto found = last_->versions->find(path); found != last_->versions->end()) {
        return found->second;
      }
    }
    if (!addedVersions_) addedVersions_ = std::make_shared<Versions>();
    return addedVersions_->try_emplace(path, readOrNothing(readers_.version, path)).first->second;
  }

  // The version strings of the executables of `memory`'s processes: those of the last scan when
  // nothing was read, else the last ones and the new ones, without those of ended programs.
  std::shared_ptr<const Versions> versionsOfPathsIn(const DetailMemory& memory) const {
    const bool remembered = last_ && last_->versions;
    if (!addedVersions_) return remembered ? last_->versions : std::make_shared<const Versions>();
    auto versions = std::make_shared<Versions>();
    for (const auto& [pid, process] : memory.processes) {
      if (!process.details->path) continue;
      const std::string& path = *process.details->path;
      if (const auto added = addedVersions_->find(path); added != addedVersions_->end()) {
        versions->try_emplace(path, added->second);
      } else if (remembered) {
        if (const auto found = last_->versions->find(path); found != last_->versions->end()) {
          versions->try_emplace(path, found->second);
        }
      }
    }
    return versions;
  }

  const DetailReaders& readers_;
  std::shared_ptr<const DetailMemory> last_;
  std::optional<ServicesByPid> services_;
  std::shared_ptr<Accounts> addedAccounts_;  // every account known, once one was added
  std::shared_ptr<Versions> addedVersions_;  // the versions looked up once one was read
};

}  // namespace

DetailReaders systemDetailReaders() {
  return {.start = readProcessStart,
          .facts = readProcessFacts,
          .account = accountNameOf,
          .version = readVersionStrings,
          .services = readServicesByPid};
}

OwnerDetails readOwnerDetails(const std::vector<ProcessEntry>& owners, const DetailReaders& readers,
                              std::shared_ptr<const DetailMemory> memory) {
  if (!readers.start) return {.byPid = {}, .memory = std::move(memory)};
  return DetailsReading(readers, std::move(memory)).run(owners);
}

DescribedRows describeRows(std::vector<PortRow> rows, const std::vector<ProcessEntry>& processes,
                           const DetailReaders& readers,
                           std::shared_ptr<const DetailMemory> memory) {
  std::unordered_map<std::uint32_t, const ProcessEntry*> snapshot;
  snapshot.reserve(processes.size());
  for (const ProcessEntry& process : processes) snapshot.try_emplace(process.pid, &process);
  // The process of the snapshot that a row names: its PID, under the row's name.
  const auto processOf = [&snapshot](const PortRow& row) -> const ProcessEntry* {
    if (row.pid() < 0 || row.pid() > std::numeric_limits<std::uint32_t>::max() ||
        !row.processName())
      return nullptr;
    const auto found = snapshot.find(static_cast<std::uint32_t>(row.pid()));
    if (found == snapshot.end() || found->second->name != *row.processName()) return nullptr;
    return found->second;
  };

  std::vector<ProcessEntry> owners;
  std::unordered_set<std::uint32_t> seen;
  for (const PortRow& row : rows) {
    const ProcessEntry* process = processOf(row);
    if (process && seen.insert(process->pid).second) owners.push_back(*process);
  }
  OwnerDetails details = readOwnerDetails(owners, readers, std::move(memory));
  for (PortRow& row : rows) {
    const ProcessEntry* process = processOf(row);
    if (!process) continue;
    if (const auto found = details.byPid.find(process->pid); found != details.byPid.end()) {
      row = std::move(row).withDetails(found->second);
    }
  }
  return {.rows = std::move(rows), .memory = std::move(details.memory)};
}

}  // namespace velkin::windows_sockets
