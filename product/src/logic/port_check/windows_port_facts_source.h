#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "product/src/logic/port_check/port_facts_source.h"
#include "product/src/logic/port_check/windows/netsh_commands.h"

namespace velkin {

// The facts of a port on Windows: the excluded port ranges and the dynamic range as netsh
// prints them (there is no documented call that lists the excluded ranges), a bind of the port
// in each protocol and family, and what HTTP.sys serves: its URL reservations through its own
// calls and its request queues as netsh prints them. netsh runs only for a check, and what it
// printed is kept for a short while.
class WindowsPortFactsSource : public PortFactsSource {
 public:
  // The calls it goes through: the system's own by default; tests replace them, since Wine's
  // netsh prints nothing and its binds are never refused.
  struct Calls {
    windows_ports::NetshOutputs::Run netsh;
    std::function<BindResult(PortProtocol protocol, AddressFamily family, std::uint16_t port)> bind;
    std::function<std::vector<UrlReservation>()> urlReservations;
    std::function<bool()> elevated;
    windows_ports::NetshOutputs::Clock clock;
  };
  static Calls systemCalls();

  explicit WindowsPortFactsSource(Calls calls = systemCalls());

  runtime::Future<PortFacts> facts(PortQuestion question) const override;
  runtime::Future<HttpServiceFacts> httpService() const override;

 private:
  Calls calls_;
  // Read and replaced on the loop only.
  mutable windows_ports::NetshOutputs netsh_;
};

}  // namespace velkin
