#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "core/src/services/settings/folder_trust.h"
#include "core/src/services/settings/settings_file.h"
#include "core/src/services/settings/settings_folder.h"
#include "runtime/system/utf16.h"

namespace orvane {

namespace fs = std::filesystem;
using runtime::UniqueHandle;
using Reason = SettingsNotSaved::Reason;

namespace {

[[noreturn]] void throwFileError(const char* what, const std::string& path, DWORD code) {
  throw fs::filesystem_error(what, pathFromUtf8(path),
                             std::error_code(static_cast<int>(code), std::system_category()));
}

[[noreturn]] void refuse(Reason reason, const std::string& directory, const char* why) {
  throw SettingsFolderRefused(reason, "the settings folder " + directory + " " + why);
}

struct LocalFreer {
  void operator()(void* memory) const { LocalFree(memory); }
};

// A security identifier in its text form; "" when it cannot be written.
std::string sidText(PSID sid) {
  LPWSTR text = nullptr;
  if (sid == nullptr || !ConvertSidToStringSidW(sid, &text)) return {};
  const std::unique_ptr<wchar_t, LocalFreer> owned(text);
  return runtime::toUtf8(owned.get());
}

struct Account {
  std::string user;  // "" when the token cannot be read
  bool elevated = false;
};

// Who this program runs as: the user of its token, and whether the token is elevated.
Account runningAccount() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  const UniqueHandle owned(token);
  Account account;
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> user(std::max<DWORD>(size, sizeof(TOKEN_USER)));
  if (GetTokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()), &size)) {
    account.user = sidText(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
  }
  TOKEN_ELEVATION elevation{};
  if (GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size)) {
    account.elevated = elevation.TokenIsElevated != 0;
  }
  return account;
}

// The owner of the object that `handle` opens (opened with READ_CONTROL); "" when unknown.
std::string ownerOf(HANDLE handle) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                      nullptr, &descriptor) != ERROR_SUCCESS) {
    return {};
  }
  const std::unique_ptr<void, LocalFreer> owned(descriptor);
  return sidText(owner);
}

// The folder's own path as the system resolved it; "" when it cannot say.
std::wstring finalPathOf(HANDLE handle) {
  std::vector<wchar_t> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(
        handle, buffer.data(), static_cast<DWORD>(buffer.size()), FILE_NAME_NORMALIZED);
    if (length == 0) return {};
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(length + 1);
  }
}

// Opens the entry at `path` itself: a reparse point in its place is opened as what it is, not
// followed.
UniqueHandle openEntry(const std::wstring& path, DWORD access, DWORD share, DWORD disposition) {
  return UniqueHandle(CreateFileW(path.c_str(), access, share, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

struct Entry {
  DWORD attributes = 0;
  DWORD type = FILE_TYPE_UNKNOWN;
  unsigned long long size = 0;
  DWORD links = 0;  // the file's names
};

bool describe(HANDLE handle, Entry& entry) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle, &information)) return false;
  entry.attributes = information.dwFileAttributes;
  entry.type = GetFileType(handle);
  entry.size =
      (static_cast<unsigned long long>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
  entry.links = information.nNumberOfLinks;
  return true;
}

// A file of this folder alone: a plain file with no other name (a hard link's other name could
// be a file anywhere, which must be neither read nor written through this one).
bool isOwnPlainFile(const Entry& entry) {
  return folder_trust::isPlainFile(entry.attributes, entry.type) && entry.links == 1;
}

bool isOwnPlainFile(HANDLE handle) {
  Entry entry;
  return describe(handle, entry) && isOwnPlainFile(entry);
}

void writeAll(HANDLE file, std::string_view text, const std::string& path) {
  while (!text.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, text.data(), chunk, &written, nullptr)) {
      throwFileError("cannot write the file", path, GetLastError());
    }
    text.remove_prefix(written);
  }
  if (!FlushFileBuffers(file)) throwFileError("cannot flush the file", path, GetLastError());
}

}  // namespace

std::shared_ptr<const SettingsFolder> SettingsFolder::open(const std::string& directory) {
  const fs::path given = pathFromUtf8(directory);
  std::error_code error;
  fs::create_directories(given, error);
  if (error) refuse(Reason::folderUnavailable, directory, "cannot be created");
  // The folder itself, not what a reparse point in its place leads to; held without delete
  // sharing, so that it can neither be renamed nor replaced while the store uses it (nor, on
  // NTFS, can the folders on the way to it, which keeps the paths of its files where they are).
  UniqueHandle handle(CreateFileW(
      given.c_str(), FILE_LIST_DIRECTORY | READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!handle.valid()) refuse(Reason::folderUnavailable, directory, "cannot be opened");
  Entry entry;
  if (!describe(handle.get(), entry)) {
    refuse(Reason::folderUnavailable, directory, "cannot be opened");
  }
  if (!folder_trust::isPlainFolder(entry.attributes)) {
    refuse(Reason::folderNotOwned, directory, "is a link to another place");
  }
  const Account account = runningAccount();
  if (!folder_trust::trustedFolderOwner(ownerOf(handle.get()), account.user, account.elevated)) {
    refuse(Reason::folderNotOwned, directory, "belongs to another account");
  }
  const std::wstring absolute = fs::absolute(given, error).lexically_normal().wstring();
  const std::wstring final = finalPathOf(handle.get());
  if (account.elevated &&
      !folder_trust::reachedWithoutLinks(runtime::toUtf8(final), runtime::toUtf8(absolute))) {
    refuse(Reason::folderNotOwned, directory, "is reached through a link");
  }
  std::shared_ptr<SettingsFolder> opened(new SettingsFolder());
  opened->directory_ = directory;
  opened->path_ = final.empty() ? absolute : final;
  opened->handle_ = std::move(handle);
  return opened;
}

FolderFile SettingsFolder::read(std::string_view name, std::size_t maxSize) const {
  const UniqueHandle file =
      openEntry(path_ + L"\\" + runtime::toWide(name), GENERIC_READ,
                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
  if (!file.valid()) {
    const DWORD error = GetLastError();
    return {error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                ? FolderFile::Kind::missing
                : FolderFile::Kind::unreadable};
  }
  Entry entry;
  if (!describe(file.get(), entry)) return {FolderFile::Kind::unreadable};
  if (!isOwnPlainFile(entry)) return {FolderFile::Kind::notAFile};
  if (entry.size > maxSize) return {FolderFile::Kind::tooLarge};

  // Read up to one byte more than allowed: a file that grew meanwhile is still too large.
  std::string text(static_cast<std::size_t>(entry.size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {
      if (filled > maxSize) return {FolderFile::Kind::tooLarge};
      text.resize(std::min(text.size() * 2, maxSize + 1));
    }
    DWORD count = 0;
    if (!ReadFile(file.get(), text.data() + filled, static_cast<DWORD>(text.size() - filled),
                  &count, nullptr)) {
      return {FolderFile::Kind::unreadable};
    }
    if (count == 0) break;
    filled += count;
  }
  if (filled > maxSize) return {FolderFile::Kind::tooLarge};
  text.resize(filled);
  return {FolderFile::Kind::text, std::move(text)};
}

bool SettingsFolder::createNew(std::string_view name, std::string_view text) const {
  const std::wstring path = path_ + L"\\" + runtime::toWide(name);
  UniqueHandle file = openEntry(path, GENERIC_WRITE, 0, CREATE_NEW);
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return false;
    throwFileError("cannot create the file", pathOf(name), error);
  }
  try {
    writeAll(file.get(), text, pathOf(name));
    if (!CloseHandle(file.release())) {
      throwFileError("cannot close the file", pathOf(name), GetLastError());
    }
  } catch (...) {
    file.reset();
    DeleteFileW(path.c_str());
    throw;
  }
  return true;
}

bool SettingsFolder::rename(std::string_view from, std::string_view to) const {
  // A reparse point in `to`'s place is replaced itself, not followed.
  return MoveFileExW((path_ + L"\\" + runtime::toWide(from)).c_str(),
                     (path_ + L"\\" + runtime::toWide(to)).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

void SettingsFolder::overwrite(std::string_view name, std::string_view text) const {
  // Others may keep the file open for reading and writing meanwhile (a scanner that holds it
  // open is why the rename failed).
  UniqueHandle file = openEntry(path_ + L"\\" + runtime::toWide(name), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS);
  if (!file.valid()) throwFileError("cannot open the file", pathOf(name), GetLastError());
  if (!isOwnPlainFile(file.get())) {
    throwFileError("cannot write over what is not a file", pathOf(name), ERROR_ACCESS_DENIED);
  }
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get())) {
    throwFileError("cannot empty the file", pathOf(name), GetLastError());
  }
  writeAll(file.get(), text, pathOf(name));
  if (!CloseHandle(file.release())) {
    throwFileError("cannot close the file", pathOf(name), GetLastError());
  }
}

void SettingsFolder::remove(std::string_view name) const {
  DeleteFileW((path_ + L"\\" + runtime::toWide(name)).c_str());
}

std::vector<std::string> SettingsFolder::names() const {
  std::vector<std::string> found;
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    const std::wstring_view name = entry.cFileName;
    if (name != L"." && name != L"..") found.push_back(runtime::toUtf8(name));
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return found;
}

void SettingsFolder::flush() const {
  // MOVEFILE_WRITE_THROUGH already returned after the rename reached the disk.
}

std::string SettingsFolder::pathOf(std::string_view name) const {
  std::string path = directory_;
  if (!path.ends_with('\\') && !path.ends_with('/')) path += '\\';
  return path.append(name);
}

FolderLock::FolderLock(const SettingsFolder& folder, Kind kind)
    : handle_(openEntry(folder.path_ + L"\\" + runtime::toWide(kLockFileName),
                        GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_ALWAYS)) {
  if (!handle_.valid()) {
    throwFileError("cannot open the lock file", folder.pathOf(kLockFileName), GetLastError());
  }
  if (!isOwnPlainFile(handle_.get())) {
    throwFileError("the lock file is not a file", folder.pathOf(kLockFileName),
                   ERROR_ACCESS_DENIED);
  }
  OVERLAPPED start{};
  const DWORD flags = kind == Kind::exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0;
  if (!LockFileEx(handle_.get(), flags, 0, 1, 0, &start)) {
    throwFileError("cannot lock the settings folder", folder.pathOf(kLockFileName), GetLastError());
  }
}

FolderLock::~FolderLock() {
  OVERLAPPED start{};
  UnlockFileEx(handle_.get(), 0, 1, 0, &start);
}

}  // namespace orvane
