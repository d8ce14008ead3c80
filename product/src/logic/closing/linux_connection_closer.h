#pragma once

#include "product/src/logic/closing/connection_closer.h"

namespace velkin {

// Closing connections on Linux: the kernel's socket records destroy the socket, off the loop
// (see linux/socket_destroy.h).
class LinuxConnectionCloser : public ConnectionCloser {
 public:
  runtime::Future<CloseReport> close(CloseTarget target) const override;
};

}  // namespace velkin
