#include "core/src/services/settings/settings_file.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <windows.h>

#include <memory>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/system/unique_fd.h"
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

// `shareWithReaders`: others may keep the file open for reading and writing meanwhile (an in-place
// write over a file that a scanner holds open); otherwise nobody may open it until it is closed.
void writeFlushed(const fs::path& path, std::string_view text, bool shareWithReaders = false) {
  const DWORD share = shareWithReaders ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
  UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, share, nullptr, CREATE_ALWAYS,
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

void writeInPlace(const fs::path& path, std::string_view text) {
  writeFlushed(path, text, true);
}

#else

void writeFlushed(const fs::path& path, std::string_view text, bool = false) {
  runtime::UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.valid()) throwFileError("cannot create the file", path, errno);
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
  const runtime::UniqueFd handle(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.valid()) ::fsync(handle.get());
}

void writeInPlace(const fs::path& path, std::string_view text) {
  writeFlushed(path, text);
}

#endif

}  // namespace

fs::path pathFromUtf8(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

bool nestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

std::string temporaryFileFor(const std::string& file) {
  static std::atomic<unsigned long long> writes{0};
#ifdef _WIN32
  const unsigned long long process = GetCurrentProcessId();
#else
  const unsigned long long process = static_cast<unsigned long long>(getpid());
#endif
  return file + "." + std::to_string(process) + "-" + std::to_string(++writes) + ".tmp";
}

bool isTemporaryFileName(std::string_view name, std::string_view fileName) {
  if (!name.starts_with(fileName) || !name.ends_with(".tmp")) return false;
  std::string_view middle = name.substr(fileName.size());
  if (middle.size() < 4 + 4 || middle[0] != '.') return false;  // ".<p>-<n>.tmp"
  middle = middle.substr(1, middle.size() - 5);
  const std::size_t dash = middle.find('-');
  const auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return dash != std::string_view::npos && digits(middle.substr(0, dash)) &&
         digits(middle.substr(dash + 1));
}

std::string lockFileFor(const std::string& file) {
  return file + ".lock";
}

#ifdef _WIN32

FolderLock::FolderLock(const std::string& lockFile, Kind kind) {
  const fs::path path = pathFromUtf8(lockFile);
  handle_ = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) {
    throwFileError("cannot open the lock file", path, static_cast<int>(GetLastError()));
  }
  OVERLAPPED start{};
  const DWORD flags = kind == Kind::exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0;
  if (!LockFileEx(handle_, flags, 0, 1, 0, &start)) {
    const DWORD error = GetLastError();
    CloseHandle(handle_);
    throwFileError("cannot lock the settings folder", path, static_cast<int>(error));
  }
}

FolderLock::~FolderLock() {
  OVERLAPPED start{};
  UnlockFileEx(handle_, 0, 1, 0, &start);
  CloseHandle(handle_);
}

#else

FolderLock::FolderLock(const std::string& lockFile, Kind kind) {
  const fs::path path = pathFromUtf8(lockFile);
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) throwFileError("cannot open the lock file", path, errno);
  const int operation = kind == Kind::exclusive ? LOCK_EX : LOCK_SH;
  while (::flock(fd_, operation) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd_);
    throwFileError("cannot lock the settings folder", path, error);
  }
}

FolderLock::~FolderLock() {
  ::close(fd_);  // releases the lock
}

#endif

void writeFileFlushed(const std::string& file, std::string_view text) {
  writeFlushed(pathFromUtf8(file), text);
}

void replaceFileContents(const std::string& file, const std::string& temporaryFile,
                         std::string_view text, const RenameRetry& retry) {
  const fs::path target = pathFromUtf8(file);
  const fs::path temporary = pathFromUtf8(temporaryFile);
  try {
    writeFlushed(temporary, text);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temporary, ignored);  // a part of the text is no copy worth keeping
    throw;
  }
  std::chrono::milliseconds delay = retry.firstDelay;
  for (int attempt = 1; attempt <= std::max(retry.attempts, 1); ++attempt) {
    if (renameOver(temporary, target)) {
      flushDirectoryOf(target);
      return;
    }
    if (attempt < retry.attempts) {
      std::this_thread::sleep_for(delay);
      delay *= 2;
    }
  }
  // The settings file still cannot be replaced: overwrite it in place instead. The temporary
  // file goes only once the new content is on the disk; if the write fails, it stays.
  writeInPlace(target, text);
  std::error_code ignored;
  fs::remove(temporary, ignored);  // the settings file is whole either way
}

}  // namespace orvane
