#include "product/src/di/port_scan_source_provider.h"

#include <cstdlib>
#include <string_view>

#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/port_names.h"

namespace velkin {

std::shared_ptr<const PortScanSource> chooseScanSource(const char* choice) {
  if (choice && std::string_view(choice) == "commands") {
    if (auto commands = platformCommandPortScanSource()) return commands;
  }
  return platformPortScanSource();
}

const runtime::Provider<std::shared_ptr<const PortScanSource>> portScanSourceProvider(
    "portScanSourceProvider", [](runtime::Ref&) {
      return withRelayOwners(chooseScanSource(std::getenv("VELKIN_SCAN_SOURCE")));
    });

}  // namespace velkin

namespace velkin {

const runtime::Provider<std::filesystem::path> servicesFileProvider("servicesFileProvider",
                                                                    [](runtime::Ref&) {
                                                                      return systemServicesFile();
                                                                    });

}  // namespace velkin
