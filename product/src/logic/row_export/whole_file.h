#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace velkin {

// A file that could not be written; the text names the file and gives the system's reason.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `text` to `path` whole or not at all: into a new file beside it first, flushed to the
// disk, which then takes the path's place (replacing a file that was there). On any failure the
// new file goes and nothing at `path` changes; throws FileWriteError. Blocking: run it off the
// loop.
void writeWholeFile(const std::filesystem::path& path, std::string_view text);

}  // namespace velkin
