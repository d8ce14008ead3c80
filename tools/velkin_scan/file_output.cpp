#include "tools/velkin_scan/file_output.h"

#include <algorithm>
#include <cstddef>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "runtime/system/error_text.h"
#else
#include <unistd.h>

#include <cerrno>
#include <system_error>
#endif

namespace velkin::scan_tool {
namespace {

// Writes all of `data`, or throws with the system's reason.
void writeAll(FileOutput::Descriptor descriptor, const char* data, std::size_t size) {
  while (size > 0) {
#ifdef _WIN32
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 20));
    if (!WriteFile(descriptor, data, chunk, &written, nullptr)) {
      throw OutputFailure(runtime::systemErrorText(GetLastError()));
    }
#else
    const ssize_t written = ::write(descriptor, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw OutputFailure(std::generic_category().message(errno));
    }
#endif
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

}  // namespace

FileOutput::FileOutput(Descriptor descriptor) : descriptor_(descriptor) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FileOutput::Descriptor FileOutput::standardOutput() {
#ifdef _WIN32
  return GetStdHandle(STD_OUTPUT_HANDLE);
#else
  return STDOUT_FILENO;
#endif
}

FileOutput::int_type FileOutput::overflow(int_type character) {
  drain();
  if (!traits_type::eq_int_type(character, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(character);
    pbump(1);
  }
  return traits_type::not_eof(character);
}

int FileOutput::sync() {
  drain();
  return 0;
}

void FileOutput::drain() {
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  // Emptied first: after a failure the stream is done with, and nothing is written twice.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  writeAll(descriptor_, buffer_.data(), pending);
}

}  // namespace velkin::scan_tool
