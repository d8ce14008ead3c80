#include "product/src/logic/row_export/whole_file.h"

#include <algorithm>
#include <random>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "runtime/system/error_text.h"
#include "runtime/system/unique_handle.h"
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/system/unique_fd.h"
#endif

namespace velkin {
namespace {

std::string shown(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A name beside `path` that no other writer picks.
std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
  std::random_device random;
  std::filesystem::path temporary = path;
  temporary += ".velkin-" + std::to_string(random()) + ".tmp";
  return temporary;
}

#ifdef _WIN32

[[noreturn]] void fail(const std::filesystem::path& path) {
  throw FileWriteError(shown(path) + ": " + runtime::systemErrorText(::GetLastError()));
}

void writeTemporary(const std::filesystem::path& temporary, std::string_view text) {
  const runtime::UniqueHandle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr,
                                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) fail(temporary);
  while (!text.empty()) {
    const DWORD chunk = DWORD(std::min<std::size_t>(text.size(), 1 << 20));
    DWORD written = 0;
    if (!::WriteFile(file.get(), text.data(), chunk, &written, nullptr)) fail(temporary);
    text.remove_prefix(written);
  }
  if (!::FlushFileBuffers(file.get())) fail(temporary);
}

void replace(const std::filesystem::path& temporary, const std::filesystem::path& path) {
  if (!::MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    fail(path);
  }
}

#else

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
  throw FileWriteError(shown(path) + ": " + std::strerror(error));
}

void writeTemporary(const std::filesystem::path& temporary, std::string_view text) {
  const runtime::UniqueFd file(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (!file.valid()) fail(temporary, errno);
  while (!text.empty()) {
    const ssize_t written = ::write(file.get(), text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(temporary, errno);
    }
    text.remove_prefix(std::size_t(written));
  }
  if (::fsync(file.get()) != 0) fail(temporary, errno);
}

void replace(const std::filesystem::path& temporary, const std::filesystem::path& path) {
  if (::rename(temporary.c_str(), path.c_str()) != 0) fail(path, errno);
}

#endif

}  // namespace

void writeWholeFile(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path temporary = temporaryBeside(path);
  try {
    writeTemporary(temporary, text);
    replace(temporary, path);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

}  // namespace velkin
