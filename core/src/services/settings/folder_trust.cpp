#include "core/src/services/settings/folder_trust.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane::folder_trust {

#ifdef _WIN32
static_assert(kAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY);
static_assert(kAttributeReparsePoint == FILE_ATTRIBUTE_REPARSE_POINT);
static_assert(kFileTypeDisk == FILE_TYPE_DISK);
#endif

bool trustedFolderOwner(std::string_view owner, std::string_view user, bool elevated) {
  if (owner.empty()) return false;
  if (owner == user) return true;
  return elevated && (owner == kAdministrators || owner == kLocalSystem);
}

namespace {

// A path as the comparison sees it: without the prefix of the system's own form (a UNC path
// keeps its two leading separators), with backslashes only, without separators at its end.
std::string comparable(std::string_view path) {
  std::string plain;
  if (path.starts_with("\\\\?\\UNC\\")) {
    plain = "\\\\" + std::string(path.substr(8));
  } else if (path.starts_with("\\\\?\\")) {
    plain = path.substr(4);
  } else {
    plain = path;
  }
  for (char& c : plain) {
    if (c == '/') c = '\\';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  while (plain.size() > 1 && plain.back() == '\\') plain.pop_back();
  return plain;
}

}  // namespace

bool reachedWithoutLinks(std::string_view finalPath, std::string_view givenPath) {
  return !finalPath.empty() && comparable(finalPath) == comparable(givenPath);
}

bool isPlainFile(std::uint32_t attributes, std::uint32_t fileType) {
  return fileType == kFileTypeDisk &&
         (attributes & (kAttributeDirectory | kAttributeReparsePoint)) == 0;
}

bool isPlainFolder(std::uint32_t attributes) {
  return (attributes & kAttributeDirectory) != 0 && (attributes & kAttributeReparsePoint) == 0;
}

}  // namespace orvane::folder_trust
