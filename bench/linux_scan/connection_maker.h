#pragma once

#include <sys/types.h>

#include <chrono>

namespace velkin::bench {

// A process of its own that opens one new loopback connection every `interval` (a listener of its
// own takes it), keeping the latest few open and closing the older ones, as the clients of a
// server come and go. It ends when the object goes.
class ConnectionMaker {
 public:
  explicit ConnectionMaker(std::chrono::milliseconds interval);
  ConnectionMaker(const ConnectionMaker&) = delete;
  ConnectionMaker& operator=(const ConnectionMaker&) = delete;
  ~ConnectionMaker();

 private:
  pid_t child_ = -1;
  int stop_ = -1;  // the child ends when it closes
};

}  // namespace velkin::bench
