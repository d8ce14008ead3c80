#include "product/src/logic/service/windows/process_snapshot.h"

#include <windows.h>
// after windows.h
#include <tlhelp32.h>

#include <cwchar>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/system/unique_handle.h"
#include "runtime/system/utf16.h"

namespace velkin::windows_sockets {
namespace {
constexpr std::string_view kIdleProcessName = "System Idle Process";
}  // namespace

std::vector<ProcessEntry> snapshotProcesses() {
  const runtime::UniqueHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot.valid()) {
    throw std::runtime_error("Cannot take a snapshot of the processes: error " +
                             std::to_string(::GetLastError()));
  }
  std::vector<ProcessEntry> processes;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
       more = ::Process32NextW(snapshot.get(), &entry)) {
    const std::size_t length = ::wcsnlen(entry.szExeFile, MAX_PATH);
    // The snapshot calls the idle process "[System Process]"; the process listing and the task
    // manager call it by the name users know, and so do the rows.
    processes.push_back({.pid = entry.th32ProcessID,
                         .name = entry.th32ProcessID == 0
                                     ? std::string(kIdleProcessName)
                                     : runtime::toUtf8(std::wstring_view(entry.szExeFile, length)),
                         .parentPid = entry.th32ParentProcessID});
  }
  return processes;
}

}  // namespace velkin::windows_sockets
