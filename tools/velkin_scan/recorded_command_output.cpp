/*
 * Replays listing commands from two files. Both public methods go through one helper, which checks
 * the path, reads the whole file as raw bytes and decodes them with decodeUtf8, so malformed bytes
 * become U+FFFD instead of failing. Nothing is cached: each call opens its file again, so a watch
 * picks up edits between scans.
 */
#include "tools/velkin_scan/recorded_command_output.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "runtime/text/utf8.h"

namespace velkin::scan_tool {
namespace {

std::string displayName(const std::filesystem::path& file) {
  const std::u8string name = file.u8string();
  return std::string(name.begin(), name.end());
}

runtime::Future<std::string> readRecording(const std::filesystem::path& file) {
  try {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
      // A path that exists but is no regular file can leave `error` clear, and message() would
      // then describe success.
      if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
      if (std::filesystem::is_directory(file)) {
        error = std::make_error_code(std::errc::is_a_directory);
      }
      throw std::runtime_error("Cannot read \"" + displayName(file) + "\": " + error.message());
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) {
      throw std::runtime_error("Cannot read \"" + displayName(file) + "\".");
    }
    return runtime::makeReadyFuture(runtime::decodeUtf8(bytes));
  } catch (...) {
    // Failures thrown above travel in the future, so a caller handles them where it handles the
    // result.
    return runtime::makeFailedFuture<std::string>(std::current_exception());
  }
}

}  // namespace

RecordedCommandOutput::RecordedCommandOutput(std::filesystem::path netstatFile,
                                             std::filesystem::path tasklistFile)
    : netstatFile_(std::move(netstatFile)), tasklistFile_(std::move(tasklistFile)) {}

runtime::Future<std::string> RecordedCommandOutput::netstat() const {
  return readRecording(netstatFile_);
}

runtime::Future<std::string> RecordedCommandOutput::tasklist() const {
  return readRecording(tasklistFile_);
}

}  // namespace velkin::scan_tool
