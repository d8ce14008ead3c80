#include "product/src/logic/service/windows/service_table.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "runtime/system/utf16.h"

namespace velkin::windows_sockets {
namespace {

struct ServiceHandleCloser {
  void operator()(SC_HANDLE handle) const { ::CloseServiceHandle(handle); }
};
using ServiceManager = std::unique_ptr<std::remove_pointer_t<SC_HANDLE>, ServiceHandleCloser>;

std::runtime_error failure(const char* what) {
  return std::runtime_error(std::string(what) + ": error " + std::to_string(::GetLastError()));
}

}  // namespace

ServicesByPid readServicesByPid() {
  const ServiceManager manager(
      ::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT | SC_MANAGER_ENUMERATE_SERVICE));
  if (!manager) throw failure("Cannot open the service control manager");

  ServicesByPid services;
  // ENUM_SERVICE_STATUS_PROCESSW records, then the texts they point to; aligned for the records.
  std::vector<ENUM_SERVICE_STATUS_PROCESSW> buffer(256);
  DWORD resume = 0;
  for (;;) {
    DWORD needed = 0, count = 0;
    const DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof buffer[0]);
    const BOOL done = ::EnumServicesStatusExW(
        manager.get(), SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_ACTIVE,
        reinterpret_cast<BYTE*>(buffer.data()), bytes, &needed, &count, &resume, nullptr);
    if (!done && ::GetLastError() != ERROR_MORE_DATA) throw failure("Cannot list the services");
    for (DWORD i = 0; i < count; ++i) {
      const ENUM_SERVICE_STATUS_PROCESSW& service = buffer[i];
      const DWORD pid = service.ServiceStatusProcess.dwProcessId;
      if (pid == 0 || !service.lpServiceName) continue;
      services[pid].push_back(runtime::toUtf8(std::wstring_view(service.lpServiceName)));
    }
    if (done) break;
    // The rest comes from where `resume` points; a larger buffer takes it in fewer calls.
    if (needed > bytes) {
      buffer.resize(needed / sizeof buffer[0] + 1);
    } else if (count == 0) {
      throw failure("Cannot list the services");
    }
  }
  for (auto& [pid, names] : services) std::sort(names.begin(), names.end());
  return services;
}

}  // namespace velkin::windows_sockets
