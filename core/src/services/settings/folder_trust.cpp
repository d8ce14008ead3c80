#include "core/src/services/settings/folder_trust.h"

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
  if (owner == kAdministrators || owner == kLocalSystem) return true;
  return !elevated && owner == user;
}

bool isPlainFile(std::uint32_t attributes, std::uint32_t fileType) {
  return fileType == kFileTypeDisk &&
         (attributes & (kAttributeDirectory | kAttributeReparsePoint)) == 0;
}

bool isPlainFolder(std::uint32_t attributes) {
  return (attributes & kAttributeDirectory) != 0 && (attributes & kAttributeReparsePoint) == 0;
}

}  // namespace orvane::folder_trust
