#include "product/src/logic/port_check/windows_port_facts_source.h"

#include <memory>
#include <string>
#include <utility>

#include "product/src/logic/port_check/windows/bind_probe.h"
#include "product/src/logic/port_check/windows/netsh_output.h"
#include "product/src/logic/port_check/windows/url_reservations.h"
#include "runtime/async/background.h"

namespace velkin {

namespace {

using windows_ports::NetshOutputs;

std::string familyWord(AddressFamily family) {
  return family == AddressFamily::ipv4 ? "ipv4" : "ipv6";
}

std::string protocolWord(PortProtocol protocol) {
  return protocol == PortProtocol::tcp ? "tcp" : "udp";
}

// What the system's own calls say, made together on a thread of their own.
struct CallResults {
  std::vector<BindResult> binds;
  std::vector<UrlReservation> reservations;
  bool elevated = false;
};

struct FamilyOutputs {
  PortProtocol protocol;
  AddressFamily family;
  runtime::Future<std::string> excluded;
  runtime::Future<std::string> dynamic;
};

runtime::Future<HttpServiceFacts> httpServiceFacts(runtime::Future<CallResults> calls,
                                                   runtime::Future<std::string> requestQueues) {
  // The calls' results are shared with the check that asked for them: copied, never taken.
  const CallResults results = co_await calls;
  const std::string queues = co_await std::move(requestQueues);
  HttpServiceFacts http{results.reservations, windows_ports::parseRequestQueues(queues), false};
  // netsh lists the request queues to an administrator only.
  http.queuesNeedAdministrator = http.queues.empty() && !results.elevated;
  co_return http;
}

runtime::Future<CallResults> systemCallsInBackground(WindowsPortFactsSource::Calls calls,
                                                     PortQuestion question) {
  return runtime::runInBackground([calls = std::move(calls), question = std::move(question)] {
    CallResults results;
    for (const PortProtocol protocol : question.protocols) {
      for (const AddressFamily family : {AddressFamily::ipv4, AddressFamily::ipv6}) {
        results.binds.push_back(calls.bind(protocol, family, question.port));
      }
    }
    if (question.askHttpService) results.reservations = calls.urlReservations();
    results.elevated = calls.elevated();
    return results;
  });
}

runtime::Future<std::string> requestQueuesOutput(NetshOutputs& netsh) {
  return netsh.output({"http", "show", "servicestate", "view=requestq"});
}

runtime::Future<PortFacts> gatherFacts(std::vector<FamilyOutputs> outputs,
                                       runtime::Future<CallResults> calls,
                                       std::optional<runtime::Future<HttpServiceFacts>> http,
                                       std::uint16_t port) {
  PortFacts facts{port, {}, std::nullopt, {}, std::nullopt};
  const CallResults results = co_await calls;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    FamilyOutputs& output = outputs[i];
    const std::string excludedText = co_await std::move(output.excluded);
    const std::string dynamicText = co_await std::move(output.dynamic);
    FamilyFacts family{output.protocol, output.family, results.binds.at(i), {}, {}};
    for (const ExcludedRange& range : windows_ports::parseExcludedPortRanges(excludedText)) {
      if (range.range.contains(port)) family.excluded.push_back(range);
    }
    family.dynamicRange = windows_ports::parseDynamicPortRange(dynamicText);
    facts.families.push_back(std::move(family));
  }
  if (http) facts.httpService = co_await std::move(*http);
  co_return facts;
}

}  // namespace

WindowsPortFactsSource::Calls WindowsPortFactsSource::systemCalls() {
  return {windows_ports::runNetsh, windows_ports::tryBind, windows_ports::readUrlReservations,
          windows_ports::runsElevated, [] { return std::chrono::steady_clock::now(); }};
}

WindowsPortFactsSource::WindowsPortFactsSource(Calls calls)
    : calls_(std::move(calls)), netsh_(calls_.netsh, calls_.clock) {}

runtime::Future<PortFacts> WindowsPortFactsSource::facts(PortQuestion question) const {
  // Every command starts now, so that they run side by side.
  std::vector<FamilyOutputs> outputs;
  for (const PortProtocol protocol : question.protocols) {
    for (const AddressFamily family : {AddressFamily::ipv4, AddressFamily::ipv6}) {
      outputs.push_back({protocol, family,
                         netsh_.output({"interface", familyWord(family), "show",
                                        "excludedportrange", "protocol=" + protocolWord(protocol)}),
                         netsh_.output({"int", familyWord(family), "show", "dynamicport",
                                        protocolWord(protocol)})});
    }
  }
  runtime::Future<CallResults> calls = systemCallsInBackground(calls_, question);
  std::optional<runtime::Future<HttpServiceFacts>> http;
  if (question.askHttpService) http = httpServiceFacts(calls, requestQueuesOutput(netsh_));
  return gatherFacts(std::move(outputs), std::move(calls), std::move(http), question.port);
}

runtime::Future<HttpServiceFacts> WindowsPortFactsSource::httpService() const {
  PortQuestion question{0, {}, true};
  return httpServiceFacts(systemCallsInBackground(calls_, std::move(question)),
                          requestQueuesOutput(netsh_));
}

std::shared_ptr<const PortFactsSource> platformPortFactsSource() {
  static const auto kSource = std::make_shared<const WindowsPortFactsSource>();
  return kSource;
}

}  // namespace velkin
