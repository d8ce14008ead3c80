#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/services/settings/settings_service.h"

#ifdef _WIN32
#include "runtime/system/unique_handle.h"
#else
#include "runtime/system/unique_fd.h"
#endif

namespace orvane {

// A settings folder that must not be used, and why.
class SettingsFolderRefused : public std::runtime_error {
 public:
  SettingsFolderRefused(SettingsNotSaved::Reason reason, const std::string& what)
      : std::runtime_error(what), reason_(reason) {}
  SettingsNotSaved::Reason reason() const { return reason_; }

 private:
  SettingsNotSaved::Reason reason_;
};

// What is in a file's place in the folder.
struct FolderFile {
  enum class Kind {
    missing,   // nothing of that name
    text,      // a regular file no larger than asked for: `text` holds its content
    tooLarge,  // a regular file larger than that, not read
    // A link, a folder, a FIFO, a device or a socket (never opened for reading), or a file with
    // another name as well (a hard link: not read).
    notAFile,
    unreadable,  // a regular file that cannot be read
  };
  Kind kind = Kind::missing;
  std::string text = {};
};

// The settings folder, held open while the store lives, with what the store does to the files
// in it. A file is always reached by its name inside the held folder and no link is followed: a
// link in a file's place is neither read nor written through, and a rename replaces the link
// itself. POSIX: the folder's descriptor and the *at calls with O_NOFOLLOW, files opened
// without blocking and checked to be regular before they are read. Windows: the folder's handle,
// held without delete sharing so that the folder cannot be moved away meanwhile, and every file
// opened as the reparse point it may be, its attributes checked.
// The folder may be used from several threads at once: its operations share no state.
class SettingsFolder {
 public:
  // Opens `directory`, creating it and its missing parents (POSIX: with mode 0700, as only the
  // user's). Throws SettingsFolderRefused: folderUnavailable when it cannot be created or
  // opened; folderNotOwned when it does not belong to the account the program runs as (on
  // Windows, for an elevated program: the administrators), or when the way to it goes through a
  // link that another account owns or could have placed.
  static std::shared_ptr<const SettingsFolder> open(const std::string& directory);

  SettingsFolder(const SettingsFolder&) = delete;
  SettingsFolder& operator=(const SettingsFolder&) = delete;

  // What is in the place of `name`; its content when it is a regular file of at most `maxSize`
  // bytes.
  FolderFile read(std::string_view name, std::size_t maxSize) const;

  // Creates the file `name`, which must not exist in any form (POSIX: mode 0600), writes `text`
  // to it and flushes it to the disk; false, and nothing done, when the name is taken. Throws
  // std::filesystem::filesystem_error, after removing what it created.
  bool createNew(std::string_view name, std::string_view text) const;

  // Renames `from` over `to`, both in this folder; false when the system refuses.
  bool rename(std::string_view from, std::string_view to) const;

  // Writes `text` over the regular file `name` in place (created when missing), and flushes it.
  // Throws std::filesystem::filesystem_error, also when `name` is something else.
  void overwrite(std::string_view name, std::string_view text) const;

  // Removes the entry `name`: a link itself, never what it points to; never a folder. Failures
  // are ignored.
  void remove(std::string_view name) const;

  // The names of the folder's entries.
  std::vector<std::string> names() const;

  // Makes the renames done so far durable (POSIX: the folder is flushed). Failures are ignored:
  // some file systems cannot flush a folder, and the content is replaced either way.
  void flush() const;

  // Where `name` lies, as text: for the messages of errors.
  std::string pathOf(std::string_view name) const;

 private:
  friend class FolderLock;
  SettingsFolder() = default;

  std::string directory_;  // as it was given
#ifdef _WIN32
  runtime::UniqueHandle handle_;
  std::wstring path_;  // the folder's own path, as the system resolved it
#else
  runtime::UniqueFd fd_;
#endif
};

// A lock on the settings folder, shared by every process that uses it, held for as long as the
// object lives: exclusive for a writer, shared for a reader. Waits until it is granted. The lock
// file is made inside the folder, only the user's (POSIX: flock, mode 0600; Windows: LockFileEx
// on its first byte). The system releases the lock of a process that ends.
class FolderLock {
 public:
  enum class Kind { shared, exclusive };
  // Throws std::filesystem::filesystem_error when the lock file cannot be opened or locked, or
  // is not a regular file.
  FolderLock(const SettingsFolder& folder, Kind kind);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
#ifdef _WIN32
  runtime::UniqueHandle handle_;
#else
  runtime::UniqueFd fd_;
#endif
};

// How long a failed rename is tried again: `attempts` tries in all, waiting `firstDelay` after
// the first failure and twice as long after each further one.
struct RenameRetry {
  int attempts = 7;
  std::chrono::milliseconds firstDelay{10};  // 10 + 20 + ... + 320 = 630 ms in all
};

// Replaces the content of the file `name` in `folder` with `text` so that a crash at any moment
// leaves either the old or the new content: `text` goes to a new temporary file of its own
// (temporaryNameFor), is flushed to the disk, and the temporary file is renamed over `name`. A
// rename that fails (the file held open by another program for a moment) is tried again as
// `retry` says; when it still fails, `text` is written over `name` in place and flushed, and
// only then is the temporary file removed. When that fails too, the error is thrown and the
// temporary file, the one whole copy of the new content, stays. Blocking; throws
// std::filesystem::filesystem_error.
void replaceFileContents(const SettingsFolder& folder, std::string_view name, std::string_view text,
                         const RenameRetry& retry = {});

}  // namespace orvane
