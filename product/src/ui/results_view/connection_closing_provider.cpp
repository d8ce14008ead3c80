#include "product/src/ui/results_view/connection_closing_provider.h"

#include "product/src/di/administrator_providers.h"
#include "product/src/di/port_scan_source_provider.h"

namespace velkin {

const runtime::Provider<std::shared_ptr<const ConnectionClosingViewModel>>
    connectionClosingProvider("connectionClosingProvider", [](runtime::Ref& ref) {
      std::shared_ptr<const PortScanSource> source = ref.read(portScanSourceProvider);
      return std::make_shared<const ConnectionClosingViewModel>(
          platformConnectionCloser(), [source] { return source->scan(nullptr); },
          ref.read(administratorHelperProvider));
    });

}  // namespace velkin
