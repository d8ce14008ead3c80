#pragma once

#include <sched.h>

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace velkin::linux_sockets {

// The most threads a scan reads processes with: past this, the system's own locks, not the
// processors, set the pace.
inline constexpr std::size_t kMaxScanThreads = 4;

// How many threads `work` units are worth, one for each `perThread` of them, on the processors
// this process may run on, at most kMaxScanThreads; at least one.
inline std::size_t scanThreadsFor(std::size_t work, std::size_t perThread) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  std::size_t processors = 1;
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    processors = static_cast<std::size_t>(CPU_COUNT(&allowed));
  }
  const std::size_t wanted = perThread == 0 ? 1 : (work + perThread - 1) / perThread;
  return std::clamp<std::size_t>(std::min(wanted, processors), 1, kMaxScanThreads);
}

// Runs `work(worker)` for each worker from 0 to `workers` - 1, the last on the calling thread and
// the others on threads of their own, and returns when all have ended. Each worker must write
// only what is its own (its share of a list, by index): nothing is locked.
template <typename Work>
void runOnWorkers(std::size_t workers, const Work& work) {
  std::vector<std::jthread> threads;
  threads.reserve(workers > 0 ? workers - 1 : 0);
  for (std::size_t worker = 0; worker + 1 < workers; ++worker) {
    threads.emplace_back([&work, worker] { work(worker); });
  }
  work(workers > 0 ? workers - 1 : 0);
}  // the threads join as they go

}  // namespace velkin::linux_sockets
