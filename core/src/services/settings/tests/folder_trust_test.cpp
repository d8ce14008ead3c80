#include "core/src/services/settings/folder_trust.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace orvane::folder_trust {
namespace {

constexpr std::string_view kAlice = "S-1-5-21-1004336348-1177238915-682003330-1001";
constexpr std::string_view kBob = "S-1-5-21-1004336348-1177238915-682003330-1002";

// A folder is written when it is the user's own; an elevated program also writes one that is
// the administrators' (what it makes itself is theirs).
TEST(FolderTrustTest, AFolderIsWrittenWhenItIsTheUsersOwnOrAnElevatedProgramsOwn) {
  const struct {
    std::string_view owner;
    std::string_view user;
    bool elevated;
    bool trusted;
  } cases[] = {
      {kAlice, kAlice, false, true},
      {kAlice, kAlice, true, true},  // "Restart as administrator" keeps the user's folder
      {kBob, kAlice, false, false},
      {kBob, kAlice, true, false},
      {kAdministrators, kAlice, false, false},
      {kAdministrators, kAlice, true, true},
      {kLocalSystem, kAlice, false, false},
      {kLocalSystem, kAlice, true, true},
      {kLocalSystem, kLocalSystem, true, true},
      {"S-1-5-32-545", kAlice, true, false},  // the users group
      {"", kAlice, false, false},             // the owner could not be read
      {"", "", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trustedFolderOwner(c.owner, c.user, c.elevated), c.trusted)
        << c.owner << " for " << c.user << (c.elevated ? " elevated" : "");
  }
}

// An elevated program uses a folder only when the system's own path of it is the path it was
// given: a link or a junction on the way leads elsewhere.
TEST(FolderTrustTest, AFolderReachedThroughALinkIsToldByItsFinalPath) {
  const struct {
    std::string_view finalPath;
    std::string_view given;
    bool withoutLinks;
  } cases[] = {
      {"\\\\?\\C:\\Users\\alice\\AppData\\Roaming\\Orvane\\velkin",
       "C:\\Users\\alice\\AppData\\Roaming\\Orvane\\velkin", true},
      {"\\\\?\\C:\\Users\\Alice\\AppData\\Roaming\\Orvane\\velkin",
       "c:/users/alice/appdata/roaming/orvane/velkin/", true},
      {"\\\\?\\UNC\\server\\share\\Orvane\\velkin", "\\\\server\\share\\Orvane\\velkin", true},
      // A junction in the way: the folder is somewhere else.
      {"\\\\?\\C:\\Windows\\System32\\velkin", "C:\\Users\\alice\\AppData\\Roaming\\Orvane\\velkin",
       false},
      {"\\\\?\\D:\\Profiles\\alice\\Orvane\\velkin",
       "C:\\Users\\alice\\AppData\\Roaming\\Orvane\\velkin", false},
      {"\\\\?\\C:\\Users\\alice\\Orvane\\velkin2", "C:\\Users\\alice\\Orvane\\velkin", false},
      {"", "C:\\Users\\alice\\Orvane\\velkin", false},  // the system could not say
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reachedWithoutLinks(c.finalPath, c.given), c.withoutLinks)
        << c.finalPath << " for " << c.given;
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
