#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/src/services/settings/settings_file.h"
#include "core/src/services/settings/settings_folder.h"

namespace orvane {

namespace fs = std::filesystem;
using runtime::UniqueFd;
using Reason = SettingsNotSaved::Reason;

namespace {

[[noreturn]] void throwFileError(const char* what, const std::string& path, int code) {
  throw fs::filesystem_error(what, pathFromUtf8(path),
                             std::error_code(code, std::system_category()));
}

[[noreturn]] void refuse(Reason reason, const std::string& directory, const char* why) {
  throw SettingsFolderRefused(reason, "the settings folder " + directory + " " + why);
}

// As many links as the system itself follows in one path before it gives up.
constexpr int kMaxLinks = 40;

// The parts of a path between its slashes, without the empty ones and ".".
std::deque<std::string> partsOf(std::string_view path) {
  std::deque<std::string> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// A link on the way to the folder is followed only when whoever could have placed it is the
// user or the administrator: the link is theirs, and so is the folder that holds it (a stranger
// could otherwise have moved someone's link there).
bool trustedLink(const struct stat& link, const struct stat& holder, uid_t user) {
  const auto trusted = [user](uid_t owner) { return owner == user || owner == 0; };
  return trusted(link.st_uid) && trusted(holder.st_uid);
}

std::string linkTarget(int folder, const std::string& name) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = ::readlinkat(folder, name.c_str(), target.data(), target.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// How the walk holds each folder on the way: as a place only, which needs no right to read it
// (a home of mode 0711 is passed as the system itself would pass it).
constexpr int kStep = O_PATH | O_DIRECTORY | O_CLOEXEC;

// Opens `directory` one part at a time from the root (or the working folder), each part without
// following a link; a missing part is created, only the user's. A link met on the way is
// followed by hand, if it is trusted, so that every step holds the folder it has reached and
// nothing can be swapped in between. The folder itself is opened for reading at the end.
UniqueFd openFolderPath(const std::string& directory, uid_t user) {
  std::deque<std::string> pending = partsOf(directory);
  UniqueFd current(::open(directory.starts_with('/') ? "/" : ".", kStep));
  if (!current.valid()) refuse(Reason::folderUnavailable, directory, std::strerror(errno));
  int links = 0;
  while (!pending.empty()) {
    const std::string name = std::move(pending.front());
    pending.pop_front();
    // A few tries for a part that another program creates or removes at the same moment.
    for (int tries = 0;; ++tries) {
      UniqueFd next(::openat(current.get(), name.c_str(), kStep | O_NOFOLLOW));
      if (next.valid()) {
        current = std::move(next);
        break;
      }
      const int error = errno;
      if (error == ENOENT && tries < 3) {
        if (::mkdirat(current.get(), name.c_str(), 0700) != 0 && errno != EEXIST) {
          refuse(Reason::folderUnavailable, directory, std::strerror(errno));
        }
        continue;
      }
      struct stat entry {};
      if ((error == ELOOP || error == ENOTDIR) &&
          ::fstatat(current.get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISLNK(entry.st_mode)) {
        struct stat holder {};
        if (::fstat(current.get(), &holder) != 0 || !trustedLink(entry, holder, user)) {
          refuse(Reason::folderNotOwned, directory, "is reached through another account's link");
        }
        const std::string target = linkTarget(current.get(), name);
        if (target.empty() || ++links > kMaxLinks) {
          refuse(Reason::folderUnavailable, directory, std::strerror(ELOOP));
        }
        std::deque<std::string> parts = partsOf(target);
        pending.insert(pending.begin(), parts.begin(), parts.end());
        if (target.starts_with('/')) {
          current = UniqueFd(::open("/", kStep));
          if (!current.valid()) refuse(Reason::folderUnavailable, directory, std::strerror(errno));
        }
        break;
      }
      refuse(Reason::folderUnavailable, directory, std::strerror(error));
    }
  }
  UniqueFd folder(::openat(current.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) refuse(Reason::folderUnavailable, directory, std::strerror(errno));
  return folder;
}

// True when `name` names something other than a regular file, which must then not be opened at
// all (a device may act on being opened, a FIFO would wait for a writer).
bool holdsOtherThanAFile(int folder, const std::string& name) {
  struct stat entry {};
  return ::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
         !S_ISREG(entry.st_mode);
}

// A file of this folder alone: a regular file with no other name (a hard link's other name
// could be a file anywhere, which must be neither read nor written through this one).
bool isOwnFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

void writeAll(int file, std::string_view text, const std::string& path) {
  while (!text.empty()) {
    const ssize_t written = ::write(file, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throwFileError("cannot write the file", path, errno);
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file) != 0) throwFileError("cannot flush the file", path, errno);
}

}  // namespace

std::shared_ptr<const SettingsFolder> SettingsFolder::open(const std::string& directory) {
  UniqueFd folder = openFolderPath(directory, ::geteuid());
  struct stat status {};
  if (::fstat(folder.get(), &status) != 0) {
    refuse(Reason::folderUnavailable, directory, std::strerror(errno));
  }
  if (status.st_uid != ::geteuid()) {
    refuse(Reason::folderNotOwned, directory, "belongs to another account");
  }
  std::shared_ptr<SettingsFolder> opened(new SettingsFolder());
  opened->directory_ = directory;
  opened->fd_ = std::move(folder);
  return opened;
}

FolderFile SettingsFolder::read(std::string_view name, std::size_t maxSize) const {
  const std::string file(name);
  struct stat status {};
  if (::fstatat(fd_.get(), file.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return {errno == ENOENT ? FolderFile::Kind::missing : FolderFile::Kind::unreadable};
  }
  if (!isOwnFile(status)) return {FolderFile::Kind::notAFile};
  if (static_cast<std::size_t>(status.st_size) > maxSize) return {FolderFile::Kind::tooLarge};
  // Something else may have taken its place since: opened without following a link and without
  // waiting, then looked at again.
  const UniqueFd handle(
      ::openat(fd_.get(), file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!handle.valid()) {
    if (errno == ENOENT) return {FolderFile::Kind::missing};
    return {errno == ELOOP ? FolderFile::Kind::notAFile : FolderFile::Kind::unreadable};
  }
  if (::fstat(handle.get(), &status) != 0) return {FolderFile::Kind::unreadable};
  if (!isOwnFile(status)) return {FolderFile::Kind::notAFile};
  if (static_cast<std::size_t>(status.st_size) > maxSize) return {FolderFile::Kind::tooLarge};

  // Read up to one byte more than allowed: a file that grew meanwhile is still too large.
  std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {
      if (filled > maxSize) return {FolderFile::Kind::tooLarge};
      text.resize(std::min(text.size() * 2, maxSize + 1));
    }
    const ssize_t count = ::read(handle.get(), text.data() + filled, text.size() - filled);
    if (count < 0) {
      if (errno == EINTR) continue;
      return {FolderFile::Kind::unreadable};
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  if (filled > maxSize) return {FolderFile::Kind::tooLarge};
  text.resize(filled);
  return {FolderFile::Kind::text, std::move(text)};
}

bool SettingsFolder::createNew(std::string_view name, std::string_view text) const {
  const std::string file(name);
  UniqueFd handle(::openat(fd_.get(), file.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
  if (!handle.valid()) {
    if (errno == EEXIST) return false;
    throwFileError("cannot create the file", pathOf(name), errno);
  }
  try {
    writeAll(handle.get(), text, pathOf(name));
    if (handle.close() != 0) throwFileError("cannot close the file", pathOf(name), errno);
  } catch (...) {
    ::unlinkat(fd_.get(), file.c_str(), 0);
    throw;
  }
  return true;
}

bool SettingsFolder::rename(std::string_view from, std::string_view to) const {
  return ::renameat(fd_.get(), std::string(from).c_str(), fd_.get(), std::string(to).c_str()) == 0;
}

void SettingsFolder::overwrite(std::string_view name, std::string_view text) const {
  const std::string file(name);
  if (holdsOtherThanAFile(fd_.get(), file)) {
    throwFileError("cannot write over what is not a file", pathOf(name), EISDIR);
  }
  UniqueFd handle(::openat(fd_.get(), file.c_str(),
                           O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                           0600));
  if (!handle.valid()) throwFileError("cannot open the file", pathOf(name), errno);
  struct stat status {};
  if (::fstat(handle.get(), &status) != 0 || !isOwnFile(status)) {
    throwFileError("cannot write over what is not a file", pathOf(name), EISDIR);
  }
  if (::ftruncate(handle.get(), 0) != 0)
    throwFileError("cannot empty the file", pathOf(name), errno);
  writeAll(handle.get(), text, pathOf(name));
  if (handle.close() != 0) throwFileError("cannot close the file", pathOf(name), errno);
}

void SettingsFolder::remove(std::string_view name) const {
  ::unlinkat(fd_.get(), std::string(name).c_str(), 0);
}

std::vector<std::string> SettingsFolder::names() const {
  std::vector<std::string> found;
  UniqueFd own(::openat(fd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!own.valid()) return found;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(own.get()), ::closedir);
  if (!listing) return found;
  own.release();  // the listing owns it now
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") found.emplace_back(name);
  }
  return found;
}

void SettingsFolder::flush() const {
  ::fsync(fd_.get());
}

std::string SettingsFolder::pathOf(std::string_view name) const {
  std::string path = directory_;
  if (!path.ends_with('/')) path += '/';
  return path.append(name);
}

FolderLock::FolderLock(const SettingsFolder& folder, Kind kind) {
  const std::string file(kLockFileName);
  if (holdsOtherThanAFile(folder.fd_.get(), file)) {
    throwFileError("the lock file is not a file", folder.pathOf(file), EISDIR);
  }
  fd_ = UniqueFd(::openat(folder.fd_.get(), file.c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
  if (!fd_.valid()) throwFileError("cannot open the lock file", folder.pathOf(file), errno);
  struct stat status {};
  if (::fstat(fd_.get(), &status) != 0 || !isOwnFile(status)) {
    throwFileError("the lock file is not a file", folder.pathOf(file), EISDIR);
  }
  const int operation = kind == Kind::exclusive ? LOCK_EX : LOCK_SH;
  while (::flock(fd_.get(), operation) != 0) {
    if (errno == EINTR) continue;
    throwFileError("cannot lock the settings folder", folder.pathOf(file), errno);
  }
}

FolderLock::~FolderLock() = default;  // closing the lock file releases the lock

}  // namespace orvane
