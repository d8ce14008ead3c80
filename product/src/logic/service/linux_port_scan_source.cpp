#include "product/src/logic/service/linux_port_scan_source.h"

#include "product/src/logic/service/linux/socket_tables.h"
#include "runtime/async/background.h"

namespace velkin {

runtime::Future<std::string> LinuxPortScanSource::netstat() const {
  return runtime::runInBackground([] { return linux_sockets::netstatText(); });
}

runtime::Future<std::string> LinuxPortScanSource::tasklist() const {
  return runtime::runInBackground([] { return linux_sockets::tasklistText(); });
}

}  // namespace velkin
