#include "product/src/logic/ending/windows/process_ending.h"

#include <windows.h>
// after windows.h
#include <tlhelp32.h>

#include <deque>
#include <unordered_map>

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

std::vector<EndTarget> descendantsOf(const EndTarget& parent) {
  const auto markOf = [](std::uint32_t pid) -> std::uint64_t {
    const runtime::UniqueHandle process(
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    return process.valid() ? creationMarkOf(process.get()) : 0;
  };
  const std::uint64_t parentMark = markOf(static_cast<std::uint32_t>(parent.pid));
  if (parentMark == 0 || (parent.startMark && parentMark != *parent.startMark)) return {};

  const runtime::UniqueHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot.valid()) return {};
  struct Entry {
    std::uint32_t pid;
    std::string name;
  };
  std::unordered_multimap<std::uint32_t, Entry> byParent;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
       more = ::Process32NextW(snapshot.get(), &entry)) {
    if (entry.th32ProcessID == 0) continue;
    byParent.emplace(entry.th32ParentProcessID,
                     Entry{entry.th32ProcessID, runtime::toUtf8(entry.szExeFile)});
  }

  std::vector<EndTarget> found;
  std::deque<std::pair<std::uint32_t, std::uint64_t>> parents = {
      {static_cast<std::uint32_t>(parent.pid), parentMark}};
  while (!parents.empty()) {
    const auto [pid, mark] = parents.front();
    parents.pop_front();
    const auto [first, last] = byParent.equal_range(pid);
    for (auto child = first; child != last; ++child) {
      const std::uint64_t childMark = markOf(child->second.pid);
      // A PID given again after its first owner ended is no child.
      if (childMark == 0 || childMark < mark) continue;
      found.push_back({child->second.pid, childMark, child->second.name});
      parents.emplace_back(child->second.pid, childMark);
    }
  }
  return found;
}

EndReport endProcess(const EndTarget& target, const EndingCalls& calls, std::uint32_t patienceMs) {
  const Opened opened = openChecked(target, calls);
  if (opened.report.outcome != EndOutcome::ended) return opened.report;
  return terminateAndWait(opened, calls, patienceMs);
}

EndReport endRequested(const EndRequest& request, const EndingCalls& calls,
                       std::uint32_t patienceMs) {
  EndReport report = endProcess(request.target, calls, patienceMs);
  if (report.outcome != EndOutcome::ended) return report;
  for (const EndTarget& child : request.children) {
    const EndOutcome outcome = endProcess(child, calls, patienceMs).outcome;
    if (outcome != EndOutcome::ended && outcome != EndOutcome::alreadyGone &&
        outcome != EndOutcome::replaced) {
      ++report.childrenLeft;
    }
  }
  return report;
}

}  // namespace velkin::windows_ending
