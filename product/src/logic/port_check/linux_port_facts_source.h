#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "product/src/logic/port_check/port_facts_source.h"

namespace velkin {

// The facts of a port on Linux: the kernel's settings under /proc/sys/net/ipv4 and a bind of
// the port in each protocol and family, on a thread of its own. HTTP.sys is Windows' alone.
class LinuxPortFactsSource : public PortFactsSource {
 public:
  using BindCall =
      std::function<BindResult(PortProtocol protocol, AddressFamily family, std::uint16_t port)>;

  // `procSys` is where the kernel's settings are read (tests give a folder of their own);
  // `bind` tries the port.
  explicit LinuxPortFactsSource(std::filesystem::path procSys = "/proc/sys", BindCall bind = {});

  runtime::Future<PortFacts> facts(PortQuestion question) const override;
  runtime::Future<HttpServiceFacts> httpService() const override;

  // What facts() completes with, on the calling thread.
  PortFacts factsNow(const PortQuestion& question) const;

 private:
  std::filesystem::path procSys_;
  BindCall bind_;
};

}  // namespace velkin
