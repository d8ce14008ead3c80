#pragma once

#include <dirent.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>

namespace velkin::linux_sockets {

// Owns one file descriptor and closes it.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Gives up ownership without closing.
  int release() { return std::exchange(fd_, -1); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

struct DirectoryCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};
// An open directory stream (closedir also closes the descriptor it was opened from).
using DirectoryStream = std::unique_ptr<DIR, DirectoryCloser>;

// Opens the directory `path` below `parentFd` for listing; null when it cannot be opened.
DirectoryStream openDirectoryAt(int parentFd, const char* path);

// Reads the whole of a small or large text file below `parentFd`; false when it cannot be read.
bool readFileAt(int parentFd, const char* path, std::string& out);

}  // namespace velkin::linux_sockets
