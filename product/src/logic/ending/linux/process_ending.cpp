#include "product/src/logic/ending/linux/process_ending.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/process_directory.h"
#include "product/src/logic/service/linux/process_reader.h"

namespace velkin::linux_ending {
namespace {

using linux_sockets::UniqueFd;
using Clock = std::chrono::steady_clock;

UniqueFd openProcRoot(const std::string& procRoot) {
  return UniqueFd{::open(procRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
}

// A pidfd for `pid`, or an invalid one with errno set.
UniqueFd openPidfd(std::int64_t pid) {
#ifdef SYS_pidfd_open
  return UniqueFd{static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0))};
#else
  errno = ENOSYS;
  return UniqueFd{};
#endif
}

int sendSignal(const UniqueFd& pidfd, std::int64_t pid, int signal) {
#ifdef SYS_pidfd_send_signal
  if (pidfd.valid()) {
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd.get(), signal, nullptr, 0));
  }
#endif
  return ::kill(static_cast<pid_t>(pid), signal);
}

// Whether process `pid` is still the one that started at `startTicks` and has not ended.
bool stillRuns(int procFd, std::int64_t pid, std::uint64_t startTicks) {
  const auto stat = linux_sockets::processStatOf(procFd, pid);
  return stat && stat->startTicks == startTicks && stat->state != 'Z' && stat->state != 'X';
}

// Waits until the process ends or `patience` is over; true when it ended.
bool waitForEnd(const UniqueFd& pidfd, int procFd, std::int64_t pid, std::uint64_t startTicks,
                std::chrono::milliseconds patience) {
  if (pidfd.valid()) {
    // A pidfd turns readable when its process ends.
    pollfd entry{.fd = pidfd.get(), .events = POLLIN, .revents = 0};
    const auto until = Clock::now() + patience;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      const int ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(left, 0)));
      if (ready > 0) return true;
      if (ready == 0) return false;
      if (errno != EINTR) break;  // then check as without a pidfd
    }
  }
  const auto until = Clock::now() + patience;
  for (;;) {
    if (!stillRuns(procFd, pid, startTicks)) return true;
    if (Clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
}

EndReport failure(EndOutcome outcome, int error, std::int64_t pid) {
  return {.outcome = outcome, .systemText = std::strerror(error), .about = {pid}};
}

// What checking one target just before it is signalled found.
enum class Check : std::uint8_t { ready, gone, replaced, notAllowed, failed };

struct Checked {
  Check check = Check::ready;
  int error = 0;  // for notAllowed and failed
  UniqueFd pidfd;
  std::uint64_t startTicks = 0;
};

Checked check(int procFd, const EndTarget& target) {
  Checked result;
  // The pidfd first: from here on the PID cannot name another process.
  result.pidfd = openPidfd(target.pid);
  if (!result.pidfd.valid() && errno == ESRCH) {
    result.check = Check::gone;
    return result;
  }
  const auto stat = linux_sockets::processStatOf(procFd, target.pid);
  if (!stat || stat->state == 'Z' || stat->state == 'X') {
    result.check = Check::gone;
    return result;
  }
  if (target.startMark && stat->startTicks != *target.startMark) {
    result.check = Check::replaced;
    return result;
  }
  result.startTicks = stat->startTicks;
  // Signal 0 only asks whether a signal would be allowed.
  if (sendSignal(result.pidfd, target.pid, 0) != 0) {
    result.error = errno;
    result.check = result.error == ESRCH   ? Check::gone
                   : result.error == EPERM ? Check::notAllowed
                                           : Check::failed;
    return result;
  }
  // The same process may have started another program in its place since it was listed: then
  // it is no longer what the user chose to end. A program that can no longer be told counts as
  // another one, unless the process has ended meanwhile.
  if (target.programMark &&
      linux_sockets::programMarkOf(procFd, target.pid) != target.programMark) {
    result.check = stillRuns(procFd, target.pid, stat->startTicks) ? Check::replaced : Check::gone;
  }
  return result;
}

// Waits for a signalled process until `until`; true when it ended.
bool settle(int procFd, const Checked& signalled, std::int64_t pid, Clock::time_point until) {
  const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::max(until - Clock::now(), Clock::duration::zero()));
  return waitForEnd(signalled.pidfd, procFd, pid, signalled.startTicks, patience);
}

std::optional<EndTarget> thisProcess(int procFd) {
  const std::int64_t pid = ::getpid();
  const auto stat = linux_sockets::processStatOf(procFd, pid);
  if (!stat) return std::nullopt;
  return EndTarget{.pid = pid, .startMark = stat->startTicks, .name = stat->commandName};
}

// Ends the children of targets that all ended: every one checked, the ready ones signalled, then
// all waited for together. Returns how many were asked, or should have been, and still run.
std::size_t endChildren(int procFd, const std::vector<EndTarget>& children, int signal,
                        std::chrono::milliseconds patience) {
  std::size_t left = 0;
  std::vector<std::pair<std::int64_t, Checked>> signalled;
  for (const EndTarget& child : children) {
    Checked checked = check(procFd, child);
    if (checked.check == Check::gone || checked.check == Check::replaced) continue;
    if (checked.check != Check::ready) {
      ++left;
    } else if (sendSignal(checked.pidfd, child.pid, signal) == 0) {
      signalled.emplace_back(child.pid, std::move(checked));
    } else if (errno != ESRCH) {
      ++left;
    }
  }
  const auto until = Clock::now() + patience;
  for (const auto& [pid, checked] : signalled) {
    if (!settle(procFd, checked, pid, until)) ++left;
  }
  return left;
}

}  // namespace

std::vector<EndTarget> descendantsOf(const std::vector<EndTarget>& parents,
                                     const std::string& procRoot) {
  const UniqueFd proc = openProcRoot(procRoot);
  if (!proc.valid()) return {};
  std::deque<std::pair<std::int64_t, std::uint64_t>> pending;
  std::unordered_set<std::int64_t> taken;
  for (const EndTarget& parent : parents) {
    taken.insert(parent.pid);
    const auto stat = linux_sockets::processStatOf(proc.get(), parent.pid);
    if (stat && (!parent.startMark || stat->startTicks == *parent.startMark)) {
      pending.emplace_back(parent.pid, stat->startTicks);
    }
  }
  if (pending.empty()) return {};

  struct Entry {
    std::int64_t pid;
    linux_sockets::ProcessStat stat;
  };
  std::unordered_multimap<std::int64_t, Entry> byParent;
  const linux_sockets::DirectoryStream listing = linux_sockets::openDirectoryAt(proc.get(), ".");
  if (!listing) return {};
  while (const dirent* entry = ::readdir(listing.get())) {
    const auto pid = linux_sockets::processIdFromName(entry->d_name);
    if (!pid) continue;
    if (auto stat = linux_sockets::processStatOf(proc.get(), *pid)) {
      byParent.emplace(stat->parentPid, Entry{*pid, std::move(*stat)});
    }
  }

  std::vector<EndTarget> found;
  while (!pending.empty()) {
    const auto [pid, startTicks] = pending.front();
    pending.pop_front();
    const auto [first, last] = byParent.equal_range(pid);
    for (auto child = first; child != last; ++child) {
      const Entry& entry = child->second;
      if (entry.stat.startTicks < startTicks || entry.stat.state == 'Z') continue;
      if (!taken.insert(entry.pid).second) continue;
      found.push_back({entry.pid, entry.stat.startTicks, entry.stat.commandName,
                       linux_sockets::programMarkOf(proc.get(), entry.pid)});
      pending.emplace_back(entry.pid, entry.stat.startTicks);
    }
  }
  return found;
}

std::vector<EndTarget> ancestorsOf(std::int64_t pid, const std::string& procRoot) {
  const UniqueFd proc = openProcRoot(procRoot);
  if (!proc.valid()) return {};
  auto stat = linux_sockets::processStatOf(proc.get(), pid);
  std::vector<EndTarget> ancestors;
  for (int depth = 0; stat && stat->parentPid > 0 && depth < 4096; ++depth) {
    const std::int64_t parent = stat->parentPid;
    const std::uint64_t childStart = stat->startTicks;
    stat = linux_sockets::processStatOf(proc.get(), parent);
    if (!stat || stat->startTicks > childStart) break;
    ancestors.push_back({parent, stat->startTicks, stat->commandName});
  }
  return ancestors;
}

EndReport endRequested(const EndRequest& request, std::chrono::milliseconds patience) {
  const UniqueFd proc = openProcRoot("/proc");
  if (!proc.valid()) return failure(EndOutcome::failed, errno, 0);
  // This process and the ones it runs under are never ended from here: a request that names one
  // of them came from a list that no longer tells the truth.
  std::vector<EndTarget> spared = ancestorsOf(::getpid());
  if (const auto self = thisProcess(proc.get())) spared.push_back(*self);
  const std::vector<EndTarget> targets = without(request.targets, spared);
  if (targets.empty()) {
    if (request.targets.empty()) return {.outcome = EndOutcome::alreadyGone};
    return failure(EndOutcome::failed, EPERM, request.targets.front().pid);
  }

  // Every target is checked before any is signalled: a set that is no longer the one the user
  // confirmed is left alone as a whole.
  std::vector<Checked> checked;
  checked.reserve(targets.size());
  for (const EndTarget& target : targets) checked.push_back(check(proc.get(), target));
  const auto pidsWhere = [&](auto&& keep) {
    std::vector<std::int64_t> pids;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if (keep(checked[i].check)) pids.push_back(targets[i].pid);
    }
    return pids;
  };
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (checked[i].check == Check::failed) {
      return failure(EndOutcome::failed, checked[i].error, targets[i].pid);
    }
  }
  if (auto replaced = pidsWhere([](Check c) { return c == Check::replaced; }); !replaced.empty()) {
    return {.outcome = EndOutcome::replaced, .about = std::move(replaced)};
  }
  if (std::any_of(checked.begin(), checked.end(),
                  [](const Checked& c) { return c.check == Check::notAllowed; })) {
    // Those that still run are named, so that one command of the user's ends them all.
    return {
        .outcome = EndOutcome::notAllowed,
        .systemText = std::strerror(EPERM),
        .about = pidsWhere([](Check c) { return c == Check::ready || c == Check::notAllowed; })};
  }
  std::vector<std::int64_t> ready = pidsWhere([](Check c) { return c == Check::ready; });
  if (ready.empty()) {
    return {.outcome = EndOutcome::alreadyGone, .about = pidsWhere([](Check) { return true; })};
  }

  // Every one is signalled first, then all are waited for together.
  const int signal = request.manner == EndManner::force ? SIGKILL : SIGTERM;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (checked[i].check != Check::ready) continue;
    if (sendSignal(checked[i].pidfd, targets[i].pid, signal) != 0 && errno != ESRCH) {
      return failure(errno == EPERM ? EndOutcome::notAllowed : EndOutcome::failed, errno,
                     targets[i].pid);
    }
  }
  const auto until = Clock::now() + patience;
  EndReport report{.outcome = EndOutcome::ended};
  std::vector<std::int64_t> running;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (checked[i].check != Check::ready) continue;
    if (settle(proc.get(), checked[i], targets[i].pid, until)) {
      report.about.push_back(targets[i].pid);
    } else {
      running.push_back(targets[i].pid);
    }
  }
  if (!running.empty()) return {.outcome = EndOutcome::stillRunning, .about = std::move(running)};

  std::vector<EndTarget> children = without(request.children, spared);
  children = without(children, targets);
  report.childrenLeft = endChildren(proc.get(), children, signal, patience);
  return report;
}

EndReport endProcess(const EndTarget& target, EndManner manner,
                     std::chrono::milliseconds patience) {
  return endRequested({.targets = {target}, .manner = manner}, patience);
}

}  // namespace velkin::linux_ending
