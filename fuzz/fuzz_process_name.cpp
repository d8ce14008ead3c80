// Fuzzes a process's name from what the kernel keeps of it (its command name, the input up to the
// first line break) and its arguments (the rest, as "<pid>/cmdline" gives them, each ended by a
// NUL), and a descriptor's link: the name is the command name, or the base name of the first
// argument when that goes on from a command name the kernel cut; a socket's inode is read only
// from "socket:[digits]".

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "product/src/logic/service/linux/descriptor_tables.h"
#include "product/src/logic/service/linux/process_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = std::min(input.find('\n'), input.size());
  const std::string_view command = input.substr(0, split);
  const std::string_view arguments = input.substr(std::min(split + 1, input.size()));

  const std::string name = velkin::linux_sockets::processNameOf(command, arguments);
  if (name != command) {
    // Only a name the kernel may have cut is completed, and only by what goes on from it.
    FUZZ_CHECK(command.size() >= velkin::linux_sockets::kCommandNameLength);
    FUZZ_CHECK(name.size() > command.size() && name.starts_with(command));
    FUZZ_CHECK(name.find('\0') == std::string::npos && name.find('/') == std::string::npos);
    const std::string_view first = arguments.substr(0, arguments.find('\0'));
    FUZZ_CHECK(first.find(name) != std::string_view::npos);
  }

  if (const auto inode = velkin::linux_sockets::socketInodeOfLink(input)) {
    FUZZ_CHECK(input.starts_with("socket:[") && input.ends_with("]"));
    FUZZ_CHECK(std::to_string(*inode) == input.substr(8, input.size() - 9) ||
               input.substr(8, 1) == "0");
  }
  return 0;
}
