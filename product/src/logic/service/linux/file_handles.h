#pragma once

#include <dirent.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "runtime/system/unique_fd.h"

namespace velkin::linux_sockets {

using runtime::UniqueFd;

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
