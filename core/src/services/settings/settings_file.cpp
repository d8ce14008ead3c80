#include "core/src/services/settings/settings_file.h"

#include <algorithm>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <memory>
#else
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace orvane {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void throwFileError(const char* what, const fs::path& path, int code) {
  throw fs::filesystem_error(what, path, std::error_code(code, std::system_category()));
}

#ifdef _WIN32

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

void writeFlushed(const fs::path& path, std::string_view text) {
  UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    file.release();
    throwFileError("cannot create the file", path, static_cast<int>(GetLastError()));
  }
  while (!text.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file.get(), text.data(), chunk, &written, nullptr)) {
      throwFileError("cannot write the file", path, static_cast<int>(GetLastError()));
    }
    text.remove_prefix(written);
  }
  if (!FlushFileBuffers(file.get())) {
    throwFileError("cannot flush the file", path, static_cast<int>(GetLastError()));
  }
  if (!CloseHandle(file.release())) {
    throwFileError("cannot close the file", path, static_cast<int>(GetLastError()));
  }
}

bool renameOver(const fs::path& from, const fs::path& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

void flushDirectoryOf(const fs::path&) {
  // MOVEFILE_WRITE_THROUGH already returned after the rename reached the disk.
}

// The system's own copy: the C++ library's refuses to overwrite an existing file here.
void copyOver(const fs::path& from, const fs::path& to) {
  if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) {
    throwFileError("cannot copy the file", to, static_cast<int>(GetLastError()));
  }
}

void removeFile(const fs::path& path) {
  if (!DeleteFileW(path.c_str())) {
    throwFileError("cannot delete the file", path, static_cast<int>(GetLastError()));
  }
}

#else

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the result; the destructor then has nothing left to do.
  int close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

void writeFlushed(const fs::path& path, std::string_view text) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (file.get() < 0) throwFileError("cannot create the file", path, errno);
  while (!text.empty()) {
    const ssize_t written = ::write(file.get(), text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throwFileError("cannot write the file", path, errno);
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.get()) != 0) throwFileError("cannot flush the file", path, errno);
  if (file.close() != 0) throwFileError("cannot close the file", path, errno);
}

bool renameOver(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Makes the rename itself durable. Some file systems cannot flush a directory; the content is
// replaced either way, so a failure here is not the write's failure.
void flushDirectoryOf(const fs::path& file) {
  fs::path directory = file.parent_path();
  if (directory.empty()) directory = ".";
  FileDescriptor handle(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.get() >= 0) ::fsync(handle.get());
}

void copyOver(const fs::path& from, const fs::path& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void removeFile(const fs::path& path) {
  fs::remove(path);
}

#endif

}  // namespace

fs::path pathFromUtf8(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string temporaryFileFor(const std::string& file) {
  constexpr std::string_view kExtension = ".json";
  std::string stem = file;
  if (stem.ends_with(kExtension)) stem.resize(stem.size() - kExtension.size());
  return stem + ".json.tmp";
}

void replaceFileContents(const std::string& file, const std::string& temporaryFile,
                         std::string_view text) {
  const fs::path target = pathFromUtf8(file);
  const fs::path temporary = pathFromUtf8(temporaryFile);
  writeFlushed(temporary, text);
  if (renameOver(temporary, target)) {
    flushDirectoryOf(target);
    return;
  }
  // The settings file could not be replaced (held open by another program, for instance):
  // overwrite it in place instead.
  copyOver(temporary, target);
  removeFile(temporary);
}

}  // namespace orvane
