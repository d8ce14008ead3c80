#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

// A path given as UTF-8 text (the program's text form), on either system.
std::filesystem::path pathFromUtf8(std::string_view utf8);

// The temporary file of a write to `file`: its extension replaced by ".json.tmp".
std::string temporaryFileFor(const std::string& file);

// Replaces the content of `file` with `text` so that a crash at any moment leaves either the old
// or the new content: `text` goes to `temporaryFile` (created or truncated), is flushed to the
// disk, and the temporary file is renamed over `file`. When the rename fails, the temporary file
// is copied over `file` and then deleted. Blocking; throws std::filesystem::filesystem_error.
void replaceFileContents(const std::string& file, const std::string& temporaryFile,
                         std::string_view text);

}  // namespace orvane
