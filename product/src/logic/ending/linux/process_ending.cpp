#include "product/src/logic/ending/linux/process_ending.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <optional>
#include <thread>
#include <unordered_map>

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

EndReport failure(EndOutcome outcome, int error) {
  return {.outcome = outcome, .systemText = std::strerror(error)};
}

// A process that was checked and signalled, or the report of why not (then `report` is not
// `ended`).
struct Signalled {
  EndReport report;
  UniqueFd pidfd;
  std::uint64_t startTicks = 0;
};

Signalled checkAndSignal(int procFd, const EndTarget& target, EndManner manner) {
  Signalled result{.report = {.outcome = EndOutcome::ended}, .pidfd = {}, .startTicks = 0};
  // The pidfd first: from here on the PID cannot name another process.
  result.pidfd = openPidfd(target.pid);
  if (!result.pidfd.valid() && errno == ESRCH) {
    result.report.outcome = EndOutcome::alreadyGone;
    return result;
  }
  const auto stat = linux_sockets::processStatOf(procFd, target.pid);
  if (!stat || stat->state == 'Z' || stat->state == 'X') {
    result.report.outcome = EndOutcome::alreadyGone;
    return result;
  }
  if (target.startMark && stat->startTicks != *target.startMark) {
    result.report.outcome = EndOutcome::replaced;
    return result;
  }
  result.startTicks = stat->startTicks;
  if (sendSignal(result.pidfd, target.pid, manner == EndManner::force ? SIGKILL : SIGTERM) != 0) {
    const int error = errno;
    result.report =
        error == ESRCH
            ? EndReport{.outcome = EndOutcome::alreadyGone}
            : failure(error == EPERM ? EndOutcome::notAllowed : EndOutcome::failed, error);
  }
  return result;
}

// Waits for a signalled process until `until`: ended, or still running.
EndReport settle(int procFd, const Signalled& signalled, std::int64_t pid,
                 Clock::time_point until) {
  const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::max(until - Clock::now(), Clock::duration::zero()));
  if (waitForEnd(signalled.pidfd, procFd, pid, signalled.startTicks, patience)) {
    return {.outcome = EndOutcome::ended};
  }
  return {.outcome = EndOutcome::stillRunning};
}

}  // namespace

std::vector<EndTarget> descendantsOf(const EndTarget& parent, const std::string& procRoot) {
  const UniqueFd proc = openProcRoot(procRoot);
  if (!proc.valid()) return {};
  const auto parentStat = linux_sockets::processStatOf(proc.get(), parent.pid);
  if (!parentStat || (parent.startMark && parentStat->startTicks != *parent.startMark)) return {};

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
  std::deque<std::pair<std::int64_t, std::uint64_t>> parents = {
      {parent.pid, parentStat->startTicks}};
  while (!parents.empty()) {
    const auto [pid, startTicks] = parents.front();
    parents.pop_front();
    const auto [first, last] = byParent.equal_range(pid);
    for (auto child = first; child != last; ++child) {
      const Entry& entry = child->second;
      if (entry.stat.startTicks < startTicks || entry.stat.state == 'Z') continue;
      found.push_back({entry.pid, entry.stat.startTicks, entry.stat.commandName});
      parents.emplace_back(entry.pid, entry.stat.startTicks);
    }
  }
  return found;
}

EndReport endProcess(const EndTarget& target, EndManner manner,
                     std::chrono::milliseconds patience) {
  const UniqueFd proc = openProcRoot("/proc");
  if (!proc.valid()) return failure(EndOutcome::failed, errno);
  Signalled signalled = checkAndSignal(proc.get(), target, manner);
  if (signalled.report.outcome != EndOutcome::ended) return signalled.report;
  return settle(proc.get(), signalled, target.pid, Clock::now() + patience);
}

EndReport endRequested(const EndRequest& request, std::chrono::milliseconds patience) {
  EndReport report = endProcess(request.target, request.manner, patience);
  if (report.outcome != EndOutcome::ended) return report;
  // Every child is signalled first, then all are waited for together.
  const UniqueFd proc = openProcRoot("/proc");
  if (!proc.valid()) return report;
  std::vector<std::pair<std::int64_t, Signalled>> children;
  for (const EndTarget& child : request.children) {
    Signalled signalled = checkAndSignal(proc.get(), child, request.manner);
    const EndOutcome outcome = signalled.report.outcome;
    if (outcome == EndOutcome::ended) {
      children.emplace_back(child.pid, std::move(signalled));
    } else if (outcome != EndOutcome::alreadyGone && outcome != EndOutcome::replaced) {
      ++report.childrenLeft;
    }
  }
  const auto until = Clock::now() + patience;
  for (const auto& [pid, signalled] : children) {
    if (settle(proc.get(), signalled, pid, until).outcome != EndOutcome::ended)
      ++report.childrenLeft;
  }
  return report;
}

}  // namespace velkin::linux_ending
