#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"

// What the process file system says of a process's open descriptors, and whether any of its
// threads has run since a moment before. Synchronous; safe to call from several threads at once
// for different processes.
namespace velkin::linux_sockets {

// How reading a process's descriptor table went.
enum class TableAccess : std::uint8_t {
  read,     // its descriptors are listed
  gone,     // the process has ended
  refused,  // it exists, but its descriptors are not ours to see (another user's process)
};

// The descriptor table of one process, open for reading, with the numbers of its descriptors.
struct DescriptorTable {
  UniqueFd directory;  // "<pid>/fd"
  std::vector<int> descriptors;
};

// Opens the descriptor table of process `pid` below the process file system `procFd` into
// `table`, without listing it.
TableAccess openDescriptors(int procFd, std::int64_t pid, DescriptorTable& table);

// Lists the descriptors of a table that openDescriptors opened.
TableAccess listDescriptors(DescriptorTable& table);

// How many descriptors the process file system says the open table has (Linux 6.2 and later give
// the number as the directory's size); nothing where it says none.
std::optional<std::size_t> descriptorCount(const DescriptorTable& table);

// Whether `procFd` is the kernel's own process file system, whose descriptor tables can be read
// from any descriptor number on (readSocketInodesFrom).
bool isProcessFileSystem(int procFd);

// readSocketInodes over the descriptors numbered from `first` to before `end` of process `pid`
// (on the kernel's own process file system): opens the table itself and lists only those, so that
// several threads may read shares of one large table at once.
TableAccess readSocketInodesFrom(int procFd, std::int64_t pid, int first, int end,
                                 std::vector<std::uint64_t>& inodes);

// The sockets that `descriptors` of the table open as `directoryFd` lead to, by their inodes, in
// `inodes` (appended; each one once per descriptor). Descriptors that lead elsewhere, or were
// closed meanwhile, add nothing. Refused when the kernel listed the table but would not say where
// its descriptors lead (a process that may not be traced, such as one that is not dumpable and
// belongs to a user namespace above this one): then what it holds is not known.
TableAccess readSocketInodes(int directoryFd, std::span<const int> descriptors,
                             std::vector<std::uint64_t>& inodes);

// How long the threads of process `pid` have run on a processor together, in nanoseconds, as the
// kernel keeps the process's own clock (the threads that ended included); nothing when the process
// has ended. Two readings that are equal mean that no thread of the process ran in between, so
// that it cannot have opened, closed or been handed a descriptor: every change of a descriptor
// table is a system call of one of the process's own threads.
std::optional<std::uint64_t> processRunTime(std::int64_t pid);

// The socket inode that a descriptor's link names ("socket:[12345]"); nothing for links to files,
// pipes and the like.
std::optional<std::uint64_t> socketInodeOfLink(std::string_view link);

}  // namespace velkin::linux_sockets
