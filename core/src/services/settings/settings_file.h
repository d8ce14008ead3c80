#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

// A path given as UTF-8 text (the program's text form), on either system.
std::filesystem::path pathFromUtf8(std::string_view utf8);

// The store's files, all in the settings folder: the settings, an unusable settings file kept
// aside, and the lock file that the instances of the program share (it is never removed).
inline constexpr std::string_view kSettingsFileName = "settings.json";
inline constexpr std::string_view kBrokenFileName = "settings.json.broken";
inline constexpr std::string_view kLockFileName = "settings.json.lock";

// The deepest nesting of arrays and objects that a settings file may have; a deeper file is
// broken. It keeps everything that walks the values (writing them, copying them) shallow.
inline constexpr int kMaxSettingsDepth = 64;

// The largest settings file that is read; a larger one is broken. A handful of members takes a
// few hundred bytes.
inline constexpr std::size_t kMaxSettingsFileSize = std::size_t{1} << 20;

// True when the JSON text `text` nests arrays and objects more than `limit` levels deep
// (brackets inside strings do not count). One pass, without recursion; the text need not be
// valid JSON.
bool nestsDeeperThan(std::string_view text, int limit);

// The name of a temporary file of its own for one write to the file named `fileName`, in the
// same folder: "<fileName>.<process id>-<number>.tmp", the number counting the names this
// process made.
std::string temporaryNameFor(std::string_view fileName);

// True when `name` is the name of a temporary file that temporaryNameFor made for a file named
// `fileName` (by any process).
bool isTemporaryFileName(std::string_view name, std::string_view fileName);

}  // namespace orvane
