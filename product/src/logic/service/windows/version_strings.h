#pragma once

#include <optional>
#include <string>

namespace velkin::windows_sockets {

// What an executable's version resource says of it.
struct VersionStrings {
  std::optional<std::string> description;  // FileDescription
  std::optional<std::string> company;      // CompanyName

  friend bool operator==(const VersionStrings&, const VersionStrings&) = default;
};

// The description and company of the executable at `path` (UTF-8), from its version resource
// (GetFileVersionInfoW): in the first language its translation table lists, else in US English or
// the neutral language with the Unicode or the Western code page, as most programs write them.
// Blank values and files without a version resource give absent strings; never throws for them.
VersionStrings readVersionStrings(const std::string& path);

}  // namespace velkin::windows_sockets
