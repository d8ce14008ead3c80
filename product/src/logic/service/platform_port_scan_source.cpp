#include "product/src/logic/service/platform_port_scan_source.h"

#ifdef _WIN32
#include "product/src/logic/service/windows_port_scan_source.h"
#else
#include "product/src/logic/service/linux_port_scan_source.h"
#endif

namespace velkin {

std::shared_ptr<const PortScanSource> platformPortScanSource() {
#ifdef _WIN32
  static const auto source = std::make_shared<const WindowsPortScanSource>();
#else
  static const auto source = std::make_shared<const LinuxPortScanSource>();
#endif
  return source;
}

}  // namespace velkin
