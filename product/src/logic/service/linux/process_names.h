#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velkin::linux_sockets {

// The name of process `pid` in the process file system opened as `procFd`: the base name of its
// executable, or the kernel's command name when the executable cannot be read (kernel threads,
// other users' processes without privileges). Null when the process has ended. The name is the
// process's own, byte for byte.
std::shared_ptr<const std::string> processNameOf(int procFd, std::int64_t pid);

}  // namespace velkin::linux_sockets
