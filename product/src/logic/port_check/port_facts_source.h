#pragma once

#include <memory>

#include "product/src/logic/port_check/port_facts.h"
#include "runtime/async/future.h"

namespace velkin {

// Where a port check learns what the system says about a port: each system's own settings and
// tables, and a bind of the port that is closed at once. Asked only for a check, never for a
// scan. Implementations are immutable to their users and shared; their work runs off the loop
// and completes on it.
class PortFactsSource {
 public:
  virtual ~PortFactsSource() = default;

  // The facts of `question.port` for each of its protocols, in both address families. The
  // system's tables are optional: one that cannot be read is left out; it never fails for them.
  virtual runtime::Future<PortFacts> facts(PortQuestion question) const = 0;

  // What HTTP.sys serves, on Windows; nothing elsewhere.
  virtual runtime::Future<HttpServiceFacts> httpService() const = 0;
};

// This system's facts source: the same constant instance on every call. Each system's source
// file defines it.
std::shared_ptr<const PortFactsSource> platformPortFactsSource();

}  // namespace velkin
