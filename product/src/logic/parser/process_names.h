#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace velkin {

// Image names by process identifier, as read from the task list. Each name is stored once and
// shared by every row of its process; an empty string is a present, empty name.
using ProcessNames = std::unordered_map<std::int64_t, std::shared_ptr<const std::string>>;

}  // namespace velkin
