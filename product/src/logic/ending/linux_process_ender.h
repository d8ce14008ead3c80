#pragma once

#include "product/src/logic/ending/process_ender.h"

namespace velkin {

// Ending processes on Linux: signals through a pidfd, off the loop (see process_ending.h).
class LinuxProcessEnder : public ProcessEnder {
 public:
  runtime::Future<std::vector<EndTarget>> childrenOf(std::vector<EndTarget> parents) const override;
  runtime::Future<EndReport> end(EndRequest request) const override;
};

}  // namespace velkin
