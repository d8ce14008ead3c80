#pragma once

#include <utility>

#include "product/src/logic/closing/connection_closer.h"
#include "product/src/logic/closing/windows/tcp_entry.h"

namespace velkin {

// Closing connections on Windows: SetTcpEntry, off the loop (see windows/tcp_entry.h).
class WindowsConnectionCloser : public ConnectionCloser {
 public:
  explicit WindowsConnectionCloser(
      windows_closing::ClosingCalls calls = windows_closing::systemClosingCalls())
      : calls_(std::move(calls)) {}

  runtime::Future<CloseReport> close(CloseTarget target) const override;

 private:
  windows_closing::ClosingCalls calls_;
};

}  // namespace velkin
