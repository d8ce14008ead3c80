#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "product/src/logic/models/port_row.h"

namespace velkin {

// The names that the system's services file gives ports ("5432/tcp" is "postgresql"), by port
// and protocol. An immutable value once read.
class PortNames {
 public:
  // No names at all.
  PortNames() = default;

  // The names of a services file's text, in the format that Linux and Windows share: one entry
  // a line, "name port/protocol [aliases…]", "#" starting a comment. The first name of a port
  // and protocol counts; a line that is not an entry is passed over.
  static PortNames parse(std::string_view text);

  // The name of `port` for `protocol` ("TCP" or "UDP", any letter case); null when it has none.
  std::shared_ptr<const std::string> nameOf(std::int64_t port, std::string_view protocol) const;

  std::size_t size() const { return names_.size(); }

  // `rows` with each one's port name set.
  std::vector<PortRow> named(std::vector<PortRow> rows) const;

 private:
  std::unordered_map<std::uint32_t, std::shared_ptr<const std::string>> names_;
};

// Where this system keeps its services file: /etc/services, or on Windows the system folder's
// drivers\etc\services.
std::filesystem::path systemServicesFile();

// The names of the services file at `file`. A file that is missing, cannot be read or is larger
// than a services file ever is (4 MiB) gives no names. Blocking: run it off the loop.
PortNames readPortNames(const std::filesystem::path& file);

}  // namespace velkin
