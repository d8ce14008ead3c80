#include "tools/velkin_scan/recorded_command_output.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "product/src/logic/parser/netstat_parser.h"
#include "product/src/logic/parser/tasklist_parser.h"
#include "runtime/text/utf8.h"
#include "runtime/text/white_space.h"

#ifdef _WIN32
#include <array>
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "runtime/system/unique_fd.h"
#endif

namespace velkin::scan_tool {
namespace {

// Far more than any listing command prints; a file that goes on (a device such as /dev/zero)
// is not read to its end.
constexpr std::size_t kLargestRecording = std::size_t{256} << 20;
constexpr std::string_view kNetstat = "netstat -ano";
constexpr std::string_view kTasklist = "tasklist /fo csv /nh";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string displayName(const std::filesystem::path& file) {
  const std::u8string name = file.u8string();
  return "\"" + std::string(name.begin(), name.end()) + "\"";
}

[[noreturn]] void cannotRead(const std::filesystem::path& file, const std::string& reason) {
  throw std::runtime_error("Cannot read " + displayName(file) + ": " + reason + ".");
}

void checkSize(const std::filesystem::path& file, std::size_t size) {
  if (size > kLargestRecording) {
    cannotRead(file, "it is larger than any recording (over 256 MiB)");
  }
}

std::string errorText(std::errc code) {
  return std::make_error_code(code).message();
}

#ifdef _WIN32
std::string readBytes(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) {
    cannotRead(file, errorText(std::errc::no_such_file_or_directory));
  }
  if (std::filesystem::is_directory(status)) cannotRead(file, errorText(std::errc::is_a_directory));
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) cannotRead(file, "it cannot be opened");
  std::string bytes;
  std::array<char, 65536> chunk{};
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    checkSize(file, bytes.size());
  }
  if (in.bad()) cannotRead(file, errorText(std::errc::io_error));
  return bytes;
}
#else
// Opened without waiting: opening a named pipe would otherwise wait for a writer.
std::string readBytes(const std::filesystem::path& file) {
  const runtime::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) cannotRead(file, std::generic_category().message(errno));
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) cannotRead(file, std::generic_category().message(errno));
  if (S_ISDIR(status.st_mode)) cannotRead(file, errorText(std::errc::is_a_directory));
  const bool pipe = S_ISFIFO(status.st_mode);
  if (pipe) {
    // A writer that holds the pipe open is waited for; without one, the read ends at once.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  }
  std::string bytes;
  std::array<char, 65536> chunk{};
  for (;;) {
    const ssize_t count = ::read(fd.get(), chunk.data(), chunk.size());
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      cannotRead(file, std::generic_category().message(errno));
    }
    bytes.append(chunk.data(), static_cast<std::size_t>(count));
    checkSize(file, bytes.size());
  }
  if (pipe && bytes.empty()) cannotRead(file, "it is a pipe, and nothing was written to it");
  return bytes;
}
#endif

// Whether any line of `text` satisfies `accepted`; stops at the first that does.
template <typename Accepted>
bool anyLine(std::string_view text, Accepted accepted) {
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    if (accepted(text.substr(0, end))) return true;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return false;
}

// The column heading of a socket listing, in the languages that print it as "Proto".
bool isListingHeading(std::string_view line) {
  line = runtime::trim(line);
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  return line.starts_with("Proto ") || line.starts_with("Proto\t");
}

void requireText(const std::filesystem::path& file, std::string_view text,
                 std::string_view command) {
  if (!anyLine(text, [](std::string_view line) { return !runtime::trim(line).empty(); })) {
    throw std::runtime_error(displayName(file) + " is empty, not a recording of \"" +
                             std::string(command) + "\".");
  }
}

// A socket listing has a line that lists a socket, or its column heading when it has none.
void checkListing(const std::filesystem::path& file, std::string_view text) {
  requireText(file, text, kNetstat);
  if (!anyLine(text, [](std::string_view line) {
        return isListingHeading(line) || !parseNetstat(line).empty();
      })) {
    throw std::runtime_error(displayName(file) + " is not a recording of \"" +
                             std::string(kNetstat) + "\": none of its lines lists a socket.");
  }
}

void checkProcessList(const std::filesystem::path& file, std::string_view text) {
  requireText(file, text, kTasklist);
  if (!anyLine(text, [](std::string_view line) { return !parseTasklist(line).empty(); })) {
    throw std::runtime_error(displayName(file) + " is not a recording of \"" +
                             std::string(kTasklist) + "\": none of its lines names a process.");
  }
}

using Check = void (*)(const std::filesystem::path&, std::string_view);

runtime::Future<std::string> readRecording(const std::filesystem::path& file, Check check) {
  try {
    std::string text = runtime::decodeUtf8(readBytes(file));
    check(file, text);
    return runtime::makeReadyFuture(std::move(text));
  } catch (...) {
    return runtime::makeFailedFuture<std::string>(std::current_exception());
  }
}

}  // namespace

RecordedCommandOutput::RecordedCommandOutput(std::filesystem::path netstatFile,
                                             std::filesystem::path tasklistFile)
    : netstatFile_(std::move(netstatFile)), tasklistFile_(std::move(tasklistFile)) {}

runtime::Future<std::string> RecordedCommandOutput::netstat() const {
  return readRecording(netstatFile_, checkListing);
}

runtime::Future<std::string> RecordedCommandOutput::tasklist() const {
  return readRecording(tasklistFile_, checkProcessList);
}

}  // namespace velkin::scan_tool
