#include "product/src/logic/relays/windows/wsl_commands.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/process/process.h"
#include "runtime/system/utf16.h"

namespace velkin::windows_relays {

std::string wslProgram() {
  wchar_t directory[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    throw std::runtime_error("Cannot find the system directory (error " +
                             std::to_string(::GetLastError()) + ").");
  }
  return runtime::toUtf8(std::wstring(directory, length) + L"\\wsl.exe");
}

runtime::Future<CommandRun> runWsl(std::vector<std::string> arguments) {
  // The bare name would be searched in the program's folder and the working directory first.
  CommandRun run;
  runtime::ProcessOptions options;
  options.program = wslProgram();
  options.arguments = std::move(arguments);
  options.onStdout = [&run](std::string_view chunk) { run.output.append(chunk); };
  options.onStderr = [&run](std::string_view chunk) { run.errors.append(chunk); };
  options.timeLimit = kWslTimeLimit;
  runtime::Future<int> exited = runtime::runProcess(std::move(options));
  run.exitCode = co_await exited;
  co_return std::move(run);
}

namespace {

// One call, or its failure's words.
struct Called {
  std::optional<CommandRun> run;
  std::string failure;
};

runtime::Future<Called> call(const WslRun& run, std::vector<std::string> arguments) {
  try {
    runtime::Future<CommandRun> pending = run(std::move(arguments));
    CommandRun done = co_await pending;
    co_return Called{std::move(done), {}};
  } catch (const std::exception& error) {
    co_return Called{std::nullopt, error.what()};
  }
}

}  // namespace

runtime::Future<relays::WslFacts> askWsl(WslRun run) {
  relays::WslFacts facts;
  runtime::Future<Called> listing = call(run, {"-l", "-q", "--running"});
  Called listed = co_await listing;
  if (!listed.run) {
    facts.failure = std::move(listed.failure);
    co_return facts;
  }
  // No distribution runs (or none is installed): wsl.exe says so with another exit code.
  if (listed.run->exitCode != 0) co_return facts;
  for (std::string& name : relays::parseWslDistributions(listed.run->output)) {
    relays::WslDistributionFacts distribution{std::move(name), {}, {}};
    runtime::Future<Called> ss =
        call(run, {"-d", distribution.name, "-u", "root", "-e", "ss", "-tlnpH"});
    Called listeners = co_await ss;
    if (listeners.run) distribution.listeners = relays::parseSsListeners(listeners.run->output);
    std::vector<std::string> cat = {"-d", distribution.name, "-e", "cat"};
    std::vector<std::int64_t> pids;
    for (const relays::LinuxListener& listener : distribution.listeners) {
      for (const relays::ListenerProcess& process : listener.processes) {
        if (std::find(pids.begin(), pids.end(), process.pid) != pids.end()) continue;
        pids.push_back(process.pid);
        cat.push_back("/proc/" + std::to_string(process.pid) + "/stat");
      }
    }
    if (!pids.empty()) {
      runtime::Future<Called> stats = call(run, std::move(cat));
      Called read = co_await stats;
      if (read.run) distribution.processes = relays::parseProcStats(read.run->output);
    }
    facts.distributions.push_back(std::move(distribution));
  }
  co_return facts;
}

}  // namespace velkin::windows_relays
