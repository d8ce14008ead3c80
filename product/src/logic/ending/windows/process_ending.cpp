#include "product/src/logic/ending/windows/process_ending.h"

#include <windows.h>
// after windows.h
#include <tlhelp32.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "runtime/system/error_text.h"
#include "runtime/system/unique_handle.h"
#include "runtime/system/utf16.h"

namespace velkin::windows_ending {
namespace {

constexpr DWORD kEndingAccess = PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION;

EndReport refusal(DWORD error) {
  if (error == ERROR_INVALID_PARAMETER) return {.outcome = EndOutcome::alreadyGone};
  return {.outcome = error == ERROR_ACCESS_DENIED ? EndOutcome::notAllowed : EndOutcome::failed,
          .systemText = runtime::systemErrorText(error)};
}

// One process to end, open and checked, or the report of why not.
struct Opened {
  EndReport report{.outcome = EndOutcome::ended};
  runtime::UniqueHandle handle{};
};

Opened openChecked(const EndTarget& target, const EndingCalls& calls) {
  Opened result;
  const OpenedProcess opened = calls.open(static_cast<std::uint32_t>(target.pid));
  result.handle = runtime::UniqueHandle(static_cast<HANDLE>(opened.handle));
  if (!result.handle.valid()) {
    result.report = refusal(opened.error);
    return result;
  }
  DWORD exitCode = 0;
  if (::GetExitCodeProcess(result.handle.get(), &exitCode) && exitCode != STILL_ACTIVE) {
    result.report.outcome = EndOutcome::alreadyGone;
  } else if (target.startMark && creationMarkOf(result.handle.get()) != *target.startMark) {
    result.report.outcome = EndOutcome::replaced;
  } else if (target.programMark && programMarkOf(result.handle.get()) != target.programMark) {
    result.report.outcome = EndOutcome::replaced;
  }
  return result;
}

EndReport terminateAndWait(const Opened& opened, const EndingCalls& calls, DWORD patienceMs) {
  if (const std::uint32_t error = calls.terminate(opened.handle.get()); error != 0) {
    return refusal(error);
  }
  if (::WaitForSingleObject(opened.handle.get(), patienceMs) == WAIT_OBJECT_0) {
    return {.outcome = EndOutcome::ended};
  }
  return {.outcome = EndOutcome::stillRunning};
}

// The creation mark of process `pid`; 0 when it cannot be opened.
std::uint64_t creationMarkOfPid(std::uint32_t pid) {
  const runtime::UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  return process.valid() ? creationMarkOf(process.get()) : 0;
}

struct SnapshotEntry {
  std::uint32_t pid;
  std::uint32_t parentPid;
  std::string name;
};

std::vector<SnapshotEntry> snapshotProcesses() {
  std::vector<SnapshotEntry> entries;
  const runtime::UniqueHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot.valid()) return entries;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
       more = ::Process32NextW(snapshot.get(), &entry)) {
    if (entry.th32ProcessID == 0) continue;
    entries.push_back(
        {entry.th32ProcessID, entry.th32ParentProcessID, runtime::toUtf8(entry.szExeFile)});
  }
  return entries;
}

}  // namespace

EndingCalls systemCalls() {
  return {
      .open =
          [](std::uint32_t pid) {
            HANDLE handle = ::OpenProcess(kEndingAccess, FALSE, pid);
            return OpenedProcess{handle, handle ? 0 : static_cast<std::uint32_t>(::GetLastError())};
          },
      .terminate = [](void* handle) -> std::uint32_t {
        return ::TerminateProcess(static_cast<HANDLE>(handle), 1) ? 0 : ::GetLastError();
      }};
}

std::uint64_t creationMarkOf(void* handle) {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!::GetProcessTimes(static_cast<HANDLE>(handle), &created, &exited, &kernel, &user)) return 0;
  return (std::uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
}

std::optional<std::string> programMarkOf(void* handle) {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    DWORD length = static_cast<DWORD>(path.size());
    if (::QueryFullProcessImageNameW(static_cast<HANDLE>(handle), 0, path.data(), &length)) {
      return runtime::toUtf8(std::wstring_view(path.data(), length));
    }
    // Paths beyond MAX_PATH exist; the call says so only through this error.
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || path.size() >= 32768) return std::nullopt;
    path.resize(path.size() * 4);
  }
}

std::vector<EndTarget> descendantsOf(const std::vector<EndTarget>& parents) {
  std::deque<std::pair<std::uint32_t, std::uint64_t>> pending;
  std::unordered_set<std::uint32_t> taken;
  for (const EndTarget& parent : parents) {
    const auto pid = static_cast<std::uint32_t>(parent.pid);
    taken.insert(pid);
    const std::uint64_t mark = creationMarkOfPid(pid);
    if (mark != 0 && (!parent.startMark || mark == *parent.startMark)) {
      pending.emplace_back(pid, mark);
    }
  }
  if (pending.empty()) return {};
  std::unordered_multimap<std::uint32_t, const SnapshotEntry*> byParent;
  const std::vector<SnapshotEntry> entries = snapshotProcesses();
  for (const SnapshotEntry& entry : entries) byParent.emplace(entry.parentPid, &entry);

  std::vector<EndTarget> found;
  while (!pending.empty()) {
    const auto [pid, mark] = pending.front();
    pending.pop_front();
    const auto [first, last] = byParent.equal_range(pid);
    for (auto child = first; child != last; ++child) {
      const SnapshotEntry& entry = *child->second;
      if (taken.contains(entry.pid)) continue;
      const runtime::UniqueHandle process(
          ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.pid));
      const std::uint64_t childMark = process.valid() ? creationMarkOf(process.get()) : 0;
      // A PID given again after its first owner ended is no child.
      if (childMark == 0 || childMark < mark) continue;
      taken.insert(entry.pid);
      found.push_back({entry.pid, childMark, entry.name, programMarkOf(process.get())});
      pending.emplace_back(entry.pid, childMark);
    }
  }
  return found;
}

std::vector<EndTarget> ancestorsOf(std::uint32_t pid) {
  const std::vector<SnapshotEntry> entries = snapshotProcesses();
  std::unordered_map<std::uint32_t, const SnapshotEntry*> byPid;
  for (const SnapshotEntry& entry : entries) byPid.emplace(entry.pid, &entry);
  std::vector<EndTarget> ancestors;
  std::uint64_t childMark = creationMarkOfPid(pid);
  for (std::size_t depth = 0; depth < entries.size(); ++depth) {
    const auto self = byPid.find(pid);
    if (self == byPid.end() || self->second->parentPid == 0) break;
    const auto parent = byPid.find(self->second->parentPid);
    if (parent == byPid.end()) break;
    const std::uint64_t mark = creationMarkOfPid(parent->first);
    if (mark == 0 || (childMark != 0 && mark > childMark)) break;
    ancestors.push_back({parent->first, mark, parent->second->name});
    pid = parent->first;
    childMark = mark;
  }
  return ancestors;
}

EndReport endRequested(const EndRequest& request, const EndingCalls& calls,
                       std::uint32_t patienceMs) {
  // This process and the ones it runs under are never ended from here: a request that names one
  // of them came from a list that no longer tells the truth.
  const DWORD ownPid = ::GetCurrentProcessId();
  std::vector<EndTarget> spared = ancestorsOf(ownPid);
  spared.push_back({.pid = ownPid, .startMark = creationMarkOf(::GetCurrentProcess())});
  const std::vector<EndTarget> targets = without(request.targets, spared);
  if (targets.empty()) {
    if (request.targets.empty()) return {.outcome = EndOutcome::alreadyGone};
    EndReport refused = refusal(ERROR_ACCESS_DENIED);
    refused.outcome = EndOutcome::failed;
    refused.about = {request.targets.front().pid};
    return refused;
  }

  // Every target is opened and checked before any is terminated: a set that is no longer the
  // one the user confirmed is left alone as a whole.
  std::vector<Opened> opened;
  opened.reserve(targets.size());
  for (const EndTarget& target : targets) opened.push_back(openChecked(target, calls));
  const auto pidsWhere = [&](auto&& keep) {
    std::vector<std::int64_t> pids;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if (keep(opened[i].report.outcome)) pids.push_back(targets[i].pid);
    }
    return pids;
  };
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (opened[i].report.outcome == EndOutcome::failed) {
      EndReport report = opened[i].report;
      report.about = {targets[i].pid};
      return report;
    }
  }
  if (auto replaced = pidsWhere([](EndOutcome o) { return o == EndOutcome::replaced; });
      !replaced.empty()) {
    return {.outcome = EndOutcome::replaced, .about = std::move(replaced)};
  }
  for (const Opened& one : opened) {
    if (one.report.outcome != EndOutcome::notAllowed) continue;
    EndReport report = one.report;
    report.about = pidsWhere(
        [](EndOutcome o) { return o == EndOutcome::ended || o == EndOutcome::notAllowed; });
    return report;
  }
  if (pidsWhere([](EndOutcome o) { return o == EndOutcome::ended; }).empty()) {
    return {.outcome = EndOutcome::alreadyGone,
            .about = pidsWhere([](EndOutcome) { return true; })};
  }

  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (opened[i].report.outcome != EndOutcome::ended) continue;
    if (const std::uint32_t error = calls.terminate(opened[i].handle.get()); error != 0) {
      EndReport report = refusal(error);
      report.about = {targets[i].pid};
      return report;
    }
  }
  const DWORD until = ::GetTickCount() + patienceMs;
  EndReport report{.outcome = EndOutcome::ended};
  std::vector<std::int64_t> running;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (opened[i].report.outcome != EndOutcome::ended) continue;
    const DWORD now = ::GetTickCount();
    const DWORD left = static_cast<LONG>(until - now) > 0 ? until - now : 0;
    if (::WaitForSingleObject(opened[i].handle.get(), left) == WAIT_OBJECT_0) {
      report.about.push_back(targets[i].pid);
    } else {
      running.push_back(targets[i].pid);
    }
  }
  if (!running.empty()) return {.outcome = EndOutcome::stillRunning, .about = std::move(running)};

  for (const EndTarget& child : without(without(request.children, spared), targets)) {
    const Opened one = openChecked(child, calls);
    const EndOutcome outcome = one.report.outcome == EndOutcome::ended
                                   ? terminateAndWait(one, calls, patienceMs).outcome
                                   : one.report.outcome;
    if (outcome != EndOutcome::ended && outcome != EndOutcome::alreadyGone &&
        outcome != EndOutcome::replaced) {
      ++report.childrenLeft;
    }
  }
  return report;
}

EndReport endProcess(const EndTarget& target, const EndingCalls& calls, std::uint32_t patienceMs) {
  return endRequested({.targets = {target}}, calls, patienceMs);
}

}  // namespace velkin::windows_ending
