#include "product/src/logic/port_check/linux_port_facts_source.h"

#include <memory>
#include <utility>

#include "product/src/logic/port_check/linux/bind_probe.h"
#include "product/src/logic/port_check/linux/kernel_port_settings.h"
#include "runtime/async/background.h"

namespace velkin {

LinuxPortFactsSource::LinuxPortFactsSource(std::filesystem::path procSys, BindCall bind)
    : procSys_(std::move(procSys)), bind_(bind ? std::move(bind) : linux_ports::tryBind) {}

PortFacts LinuxPortFactsSource::factsNow(const PortQuestion& question) const {
  const linux_ports::KernelPortSettings settings = linux_ports::readKernelPortSettings(procSys_);
  PortFacts facts{question.port, {}, settings.unprivilegedStart, settings.reservedPorts, {}};
  for (const PortProtocol protocol : question.protocols) {
    for (const AddressFamily family : {AddressFamily::ipv4, AddressFamily::ipv6}) {
      facts.families.push_back(
          {protocol, family, bind_(protocol, family, question.port), {}, settings.localPortRange});
    }
  }
  return facts;
}

runtime::Future<PortFacts> LinuxPortFactsSource::facts(PortQuestion question) const {
  // The thread works on copies: the source may go before it ends.
  return runtime::runInBackground(
      [source = *this, question = std::move(question)] { return source.factsNow(question); });
}

runtime::Future<HttpServiceFacts> LinuxPortFactsSource::httpService() const {
  return runtime::makeReadyFuture(HttpServiceFacts{});
}

std::shared_ptr<const PortFactsSource> platformPortFactsSource() {
  static const auto kSource = std::make_shared<const LinuxPortFactsSource>();
  return kSource;
}

}  // namespace velkin
