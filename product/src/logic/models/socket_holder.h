#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "product/src/logic/models/process_details.h"

namespace velkin {

// A process that holds a socket open. Several may hold one: a server's workers share the listener
// their master opened before it forked them, and a process may hand a socket to another one.
struct SocketHolder {
  std::int64_t pid = 0;
  std::shared_ptr<const std::string> name{};        // null when not known
  std::shared_ptr<const ProcessDetails> details{};  // null when nothing more is known
};

// The holders of a socket beside the one its row names, shared by the rows of every socket that
// the same processes hold.
using OtherHolders = std::shared_ptr<const std::vector<SocketHolder>>;

}  // namespace velkin
