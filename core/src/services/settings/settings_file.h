#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

// A path given as UTF-8 text (the program's text form), on either system.
std::filesystem::path pathFromUtf8(std::string_view utf8);

// The deepest nesting of arrays and objects that a settings file may have; a deeper file is
// broken. It keeps everything that walks the values (writing them, copying them) shallow.
inline constexpr int kMaxSettingsDepth = 64;

// True when the JSON text `text` nests arrays and objects more than `limit` levels deep
// (brackets inside strings do not count). One pass, without recursion; the text need not be
// valid JSON.
bool nestsDeeperThan(std::string_view text, int limit);

// A temporary file of its own for one write to `file`, in the same folder:
// "<file>.<process id>-<number>.tmp", the number counting the writes of this process.
std::string temporaryFileFor(const std::string& file);

// True when `name` is the name of a temporary file that temporaryFileFor made for a file named
// `fileName` (by any process).
bool isTemporaryFileName(std::string_view name, std::string_view fileName);

// The lock file of the settings folder that holds `file`: "<file>.lock". It is never removed.
std::string lockFileFor(const std::string& file);

// A lock on the settings folder, shared by every process that uses it, held for as long as the
// object lives: exclusive for a writer, shared for a reader. Waits until it is granted.
// POSIX: flock on the lock file; Windows: LockFileEx on its first byte. The system releases the
// lock of a process that ends.
class FolderLock {
 public:
  enum class Kind { shared, exclusive };
  // Throws std::filesystem::filesystem_error when the lock file cannot be opened or locked.
  FolderLock(const std::string& lockFile, Kind kind);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
#ifdef _WIN32
  void* handle_;
#else
  int fd_;
#endif
};

// How long a failed rename is tried again: `attempts` tries in all, waiting `firstDelay` after
// the first failure and twice as long after each further one.
struct RenameRetry {
  int attempts = 7;
  std::chrono::milliseconds firstDelay{10};  // 10 + 20 + ... + 320 = 630 ms in all
};

// Replaces the content of `file` with `text` so that a crash at any moment leaves either the old
// or the new content: `text` goes to `temporaryFile` (created or truncated), is flushed to the
// disk, and the temporary file is renamed over `file`. A rename that fails (the file held open by
// another program for a moment) is tried again as `retry` says; when it still fails, `text` is
// written over `file` in place and flushed, and only then is the temporary file removed. When
// that fails too, the error is thrown and the temporary file, the one whole copy of the new
// content, stays. Blocking; throws std::filesystem::filesystem_error.
void replaceFileContents(const std::string& file, const std::string& temporaryFile,
                         std::string_view text, const RenameRetry& retry = {});

// Writes `text` to `file` (created or truncated) and flushes it to the disk. Blocking; throws
// std::filesystem::filesystem_error.
void writeFileFlushed(const std::string& file, std::string_view text);

}  // namespace orvane
