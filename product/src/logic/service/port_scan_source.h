#pragma once

#include <string>

#include "runtime/async/future.h"

namespace velkin {

// Where the raw text of a port scan comes from: the standard output of the system's socket
// listing ("netstat -ano") and process listing ("tasklist /fo csv /nh"), or text of the same
// shape. Each operation completes later with the whole text, or fails with an error that reaches
// the caller unchanged. Implementations are immutable and shared.
class PortScanSource {
 public:
  virtual ~PortScanSource() = default;

  virtual runtime::Future<std::string> netstat() const = 0;
  virtual runtime::Future<std::string> tasklist() const = 0;
};

}  // namespace velkin
