#include "product/src/logic/ending/windows/wsl_process_ending.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "runtime/async/background.h"

namespace velkin::windows_ending {
namespace {

using relays::LinuxProcessStat;

struct Looked {
  std::vector<LinuxProcessStat> stats;
  std::optional<std::string> failure;  // wsl.exe could not be run
};

runtime::Future<Looked> look(const windows_relays::WslRun& run, const std::string& distribution,
                             const std::vector<EndTarget>& targets) {
  std::vector<std::string> arguments = {"-d", distribution, "-e", "cat"};
  for (const EndTarget& target : targets) {
    arguments.push_back("/proc/" + std::to_string(target.pid) + "/stat");
  }
  try {
    runtime::Future<windows_relays::CommandRun> pending = run(std::move(arguments));
    const windows_relays::CommandRun done = co_await pending;
    co_return Looked{relays::parseProcStats(done.output), std::nullopt};
  } catch (const std::exception& error) {
    co_return Looked{{}, std::string(error.what())};
  }
}

// The stat of `target` when the process it names still runs; null when it is gone or its PID
// names another process now.
const LinuxProcessStat* statOf(const EndTarget& target,
                               const std::vector<LinuxProcessStat>& stats) {
  for (const LinuxProcessStat& stat : stats) {
    if (stat.pid == target.pid) return stat.state == 'Z' ? nullptr : &stat;
  }
  return nullptr;
}

bool isSame(const EndTarget& target, const LinuxProcessStat& stat) {
  if (target.startMark && *target.startMark != stat.startTicks) return false;
  return !target.programMark || *target.programMark == stat.commandName;
}

std::vector<std::int64_t> pidsOf(const std::vector<EndTarget>& targets) {
  std::vector<std::int64_t> pids;
  for (const EndTarget& target : targets) pids.push_back(target.pid);
  return pids;
}

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

runtime::Future<void> pauseInBackground(std::chrono::milliseconds duration) {
  return runtime::runInBackground([duration] { ::Sleep(DWORD(duration.count())); });
}

runtime::Future<EndReport> endInWsl(EndRequest request, windows_relays::WslRun run, Pause pause,
                                    std::chrono::milliseconds patience) {
  if (request.targets.empty()) co_return EndReport{.outcome = EndOutcome::alreadyGone};
  const std::string distribution = request.targets.front().distribution;
  // Every target is looked at before any is signalled; one that is no longer itself spares all.
  runtime::Future<Looked> first = look(run, distribution, request.targets);
  const Looked before = co_await first;
  if (before.failure)
    co_return EndReport{.outcome = EndOutcome::failed, .systemText = *before.failure};
  std::vector<EndTarget> running;
  for (const EndTarget& target : request.targets) {
    if (const LinuxProcessStat* stat = statOf(target, before.stats)) {
      if (!isSame(target, *stat)) {
        co_return EndReport{.outcome = EndOutcome::replaced, .about = {target.pid}};
      }
      running.push_back(target);
    }
  }
  if (running.empty()) {
    co_return EndReport{.outcome = EndOutcome::alreadyGone, .about = pidsOf(request.targets)};
  }
  std::vector<std::string> kill = {
      "-d", distribution, "-e", "kill", "-s", request.manner == EndManner::force ? "KILL" : "TERM"};
  for (const EndTarget& target : running) kill.push_back(std::to_string(target.pid));
  windows_relays::CommandRun signalled;
  try {
    runtime::Future<windows_relays::CommandRun> pending = run(std::move(kill));
    signalled = co_await pending;
  } catch (const std::exception& error) {
    co_return EndReport{.outcome = EndOutcome::failed, .systemText = error.what()};
  }
  if (signalled.exitCode != 0) {
    if (contains(signalled.errors, "not permitted")) {
      co_return EndReport{.outcome = EndOutcome::notAllowed, .about = pidsOf(running)};
    }
    if (!contains(signalled.errors, "No such process")) {
      std::string text = signalled.errors;
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      co_return EndReport{.outcome = EndOutcome::failed, .systemText = std::move(text)};
    }
  }
  // Looked at until every one is gone, or the patience is spent.
  for (std::chrono::milliseconds waited{0};; waited += kWslPollInterval) {
    runtime::Future<Looked> again = look(run, distribution, running);
    const Looked now = co_await again;
    std::vector<std::int64_t> still;
    for (const EndTarget& target : running) {
      const LinuxProcessStat* stat = statOf(target, now.stats);
      if (stat && isSame(target, *stat)) still.push_back(target.pid);
    }
    if (still.empty() && !now.failure) {
      co_return EndReport{.outcome = EndOutcome::ended, .about = pidsOf(running)};
    }
    if (waited >= patience) {
      co_return EndReport{.outcome = EndOutcome::stillRunning, .about = std::move(still)};
    }
    runtime::Future<void> paused = pause(kWslPollInterval);
    co_await paused;
  }
}

}  // namespace velkin::windows_ending
