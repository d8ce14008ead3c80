#include "product/src/logic/port_check/port_check.h"

#include <utility>

namespace velkin {

runtime::Future<PortCheckReport> checkPort(const PortFactsSource& source, std::uint16_t port,
                                           std::optional<PortProtocol> protocol,
                                           std::vector<PortRow> rows) {
  PortQuestion question{port, {}, systemProcessHolds(rows, port)};
  if (protocol) {
    question.protocols = {*protocol};
  } else {
    question.protocols = {PortProtocol::tcp, PortProtocol::udp};
  }
  // Made before the co_await rather than as a temporary inside it (g++ 12 destroys a temporary
  // of a co_await expression twice).
  runtime::Future<PortFacts> asked = source.facts(std::move(question));
  const PortFacts facts = co_await asked;
  co_return judgePort(facts, rows);
}

}  // namespace velkin
