#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/async/future.h"

namespace velkin {

// Asks the system's resolver for the name of an address (a reverse lookup). What it answers is
// what whoever runs the address's network chose to call it: it proves nothing about who is there.
class ReverseLookup {
 public:
  virtual ~ReverseLookup() = default;

  // Completes on the loop with the name that the resolver gives `address` (an IP address without
  // port or brackets, "140.82.112.3" or "fe80::1%12"), or none when it gives none. Never fails.
  virtual runtime::Future<std::optional<std::string>> nameOf(std::string address) const = 0;
};

// The system's resolver (getnameinfo), each lookup on a thread of its own off the loop.
std::shared_ptr<const ReverseLookup> systemReverseLookup();

}  // namespace velkin
