#include "core/src/services/settings/folder_trust.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace orvane::folder_trust {
namespace {

constexpr std::string_view kAlice = "S-1-5-21-1004336348-1177238915-682003330-1001";
constexpr std::string_view kBob = "S-1-5-21-1004336348-1177238915-682003330-1002";

// Who may have prepared the folder that a program, elevated or not, is about to write.
TEST(FolderTrustTest, AFolderIsWrittenOnlyWhenItsOwnerHasAtLeastTheProgramsRights) {
  const struct {
    std::string_view owner;
    std::string_view user;
    bool elevated;
    bool trusted;
  } cases[] = {
      {kAlice, kAlice, false, true},
      {kBob, kAlice, false, false},
      {kAdministrators, kAlice, false, true},  // made by an earlier elevated start
      {kLocalSystem, kAlice, false, true},
      // "Restart as administrator" keeps the user's folder: anything the user runs could have
      // prepared it.
      {kAlice, kAlice, true, false},
      {kAdministrators, kAlice, true, true},
      {kLocalSystem, kAlice, true, true},
      {kLocalSystem, kLocalSystem, true, true},
      {"", kAlice, false, false},  // the owner could not be read
      {"", "", false, false},
      {"S-1-5-32-545", kAlice, true, false},  // the users group
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trustedFolderOwner(c.owner, c.user, c.elevated), c.trusted)
        << c.owner << " for " << c.user << (c.elevated ? " elevated" : "");
  }
}

TEST(FolderTrustTest, OnlyAPlainFileOnADiskIsReadOrWritten) {
  constexpr std::uint32_t kArchive = 0x20;
  constexpr std::uint32_t kNormal = 0x80;
  constexpr std::uint32_t kHidden = 0x2;
  constexpr std::uint32_t kFileTypeChar = 0x2;  // a console or another device
  constexpr std::uint32_t kFileTypePipe = 0x3;
  const struct {
    std::uint32_t attributes;
    std::uint32_t type;
    bool file;
    bool folder;
  } cases[] = {
      {kArchive, kFileTypeDisk, true, false},
      {kNormal, kFileTypeDisk, true, false},
      {kHidden | kArchive, kFileTypeDisk, true, false},
      {kArchive | kAttributeReparsePoint, kFileTypeDisk, false, false},  // a symbolic link
      {kAttributeDirectory, kFileTypeDisk, false, true},
      {kAttributeDirectory | kAttributeReparsePoint, kFileTypeDisk, false, false},  // a junction
      {kNormal, kFileTypeChar, false, false},
      {kNormal, kFileTypePipe, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isPlainFile(c.attributes, c.type), c.file)
        << std::hex << c.attributes << " " << c.type;
    EXPECT_EQ(isPlainFolder(c.attributes), c.folder) << std::hex << c.attributes;
  }
}

}  // namespace
}  // namespace orvane::folder_trust
