#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velkin::linux_sockets {

// The PID named by an entry of the process file system, or nothing for the other entries
// ("self", "net", ...).
inline std::optional<std::int64_t> processIdFromName(std::string_view name) {
  if (name.empty() || name.size() > 18) return std::nullopt;
  std::int64_t pid = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

}  // namespace velkin::linux_sockets
