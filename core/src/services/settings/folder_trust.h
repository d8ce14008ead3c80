#pragma once

#include <cstdint>
#include <string_view>

// What makes a Windows settings folder, and a file in it, safe to use: plain functions of what
// the system reports, so that every case can be checked without the system at hand.
namespace orvane::folder_trust {

// The security identifiers that have more rights than any user, in their text form.
inline constexpr std::string_view kAdministrators = "S-1-5-32-544";
inline constexpr std::string_view kLocalSystem = "S-1-5-18";

// Whether a program that runs as `user` (elevated or not) may write a settings folder owned by
// `owner` (both security identifiers in their text form, "S-1-5-21-…"): a folder of the user's
// own; for an elevated program also one of the administrators or the system, which own what an
// elevated program makes. An owner that could not be read ("") is nobody's.
bool trustedFolderOwner(std::string_view owner, std::string_view user, bool elevated);

// Whether the folder that a program opened as `givenPath` was reached without passing a link or
// a junction: the system's own path of the opened folder (GetFinalPathNameByHandleW,
// "\\?\C:\…" or "\\?\UNC\server\…") names the same place, letter case and the separators'
// kind aside. An elevated program uses only such a folder: a link on the way may have been put
// there by any program the user runs, to lead it elsewhere.
bool reachedWithoutLinks(std::string_view finalPath, std::string_view givenPath);

// The attribute bits and file type (GetFileType) that the checks read, as Windows defines them.
inline constexpr std::uint32_t kAttributeDirectory = 0x10;
inline constexpr std::uint32_t kAttributeReparsePoint = 0x400;
inline constexpr std::uint32_t kFileTypeDisk = 0x1;

// An entry that may be read and written as a file: on a disk (not a pipe, a console or another
// device), neither a folder nor a reparse point (a symbolic link, a junction, a mount point).
bool isPlainFile(std::uint32_t attributes, std::uint32_t fileType);

// A folder that is itself the folder, not a reparse point that leads to another.
bool isPlainFolder(std::uint32_t attributes);

}  // namespace orvane::folder_trust
