#pragma once

#include "product/src/logic/ending/process_ender.h"
#include "product/src/logic/ending/windows/process_ending.h"

namespace velkin {

// Ending processes on Windows: TerminateProcess after the creation time is compared, off the
// loop (see process_ending.h).
class WindowsProcessEnder : public ProcessEnder {
 public:
  explicit WindowsProcessEnder(windows_ending::EndingCalls calls = windows_ending::systemCalls())
      : calls_(std::move(calls)) {}

  runtime::Future<std::vector<EndTarget>> childrenOf(std::vector<EndTarget> parents) const override;
  runtime::Future<EndReport> end(EndRequest request) const override;

 private:
  windows_ending::EndingCalls calls_;
};

}  // namespace velkin
