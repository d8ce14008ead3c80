#include "product/src/logic/service/linux/file_handles.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

namespace velkin::linux_sockets {

DirectoryStream openDirectoryAt(int parentFd, const char* path) {
  UniqueFd fd{::openat(parentFd, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (!fd.valid()) return nullptr;
  DIR* dir = ::fdopendir(fd.get());
  if (dir == nullptr) return nullptr;
  // The stream owns the descriptor from here on.
  static_cast<void>(fd.release());
  return DirectoryStream{dir};
}

bool readFileAt(int parentFd, const char* path, std::string& out) {
  out.clear();
  UniqueFd fd{::openat(parentFd, path, O_RDONLY | O_CLOEXEC)};
  if (!fd.valid()) return false;
  // Most files read here are a few hundred bytes (a process's stat or status); the socket
  // tables can be megabytes. Start small and double, so that neither kind pays for the other.
  std::size_t chunk = 4096;
  for (;; chunk = std::min<std::size_t>(chunk * 2, 1 << 20)) {
    const std::size_t used = out.size();
    out.resize(used + chunk);
    const ssize_t got = ::read(fd.get(), out.data() + used, chunk);
    if (got < 0 && errno == EINTR) {
      out.resize(used);
      continue;
    }
    if (got <= 0) {
      out.resize(used);
      return got == 0;
    }
    out.resize(used + static_cast<std::size_t>(got));
  }
}

}  // namespace velkin::linux_sockets
