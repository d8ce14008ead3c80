// The whole velkin-scan process against `ss -tuanp` and `lsof -n -P -i`, side by side in one run:
// medians of wall time, processor time and resident memory, on loopback sockets held by idle
// processes of this program's own (1,000 to 100,000 sockets, in one process or, past the open-file
// limit of one, in as few as hold them; 100 and 2,000
// processes holding 5 each), and velkin-scan --format json against its own text. Prints the machine
// and its load with the figures, as a Markdown table.
//
//   velkin_against_ss_bench [--runs R] [--sockets N,N,...] [--processes P,P,...] [--each K]

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/linux_scan/command_timer.h"
#include "bench/linux_scan/loopback_sockets.h"
#include "bench/linux_scan/socket_holders.h"

namespace {

using velkin::bench::CommandRun;

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
  std::vector<double> wall, cpu, memory;
  std::size_t lines = 0;
  bool failed = false;

  void add(const std::optional<CommandRun>& run) {
    if (!run) {
      failed = true;
      return;
    }
    wall.push_back(run->milliseconds);
    cpu.push_back(run->cpuMilliseconds);
    memory.push_back(run->maxResidentMiB);
    lines = run->outputLines;
  }
};

std::string loadAverage() {
  std::ifstream file("/proc/loadavg");
  double one = 0, five = 0, fifteen = 0;
  file >> one >> five >> fifteen;
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
  return text;
}

std::string processorModel() {
  std::ifstream file("/proc/cpuinfo");
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
  }
  return "unknown processor";
}

std::vector<std::size_t> numbers(const char* list) {
  std::vector<std::size_t> values;
  std::stringstream stream(list);
  for (std::string item; std::getline(stream, item, ',');) {
    if (!item.empty()) values.push_back(std::strtoul(item.c_str(), nullptr, 10));
  }
  return values;
}

struct Options {
  int runs = 7;
  std::vector<std::size_t> sockets = {1000, 10000, 50000, 100000};
  std::vector<std::size_t> processes = {100, 2000};
  std::size_t each = 5;
};

Options readOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) {
      options.runs = std::max(1, std::atoi(argv[i + 1]));
    } else if (std::strcmp(argv[i], "--sockets") == 0) {
      options.sockets = numbers(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--processes") == 0) {
      options.processes = numbers(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--each") == 0) {
      options.each = std::strtoul(argv[i + 1], nullptr, 10);
    } else {
      std::fprintf(stderr,
                   "usage: %s [--runs R] [--sockets N,N,...] [--processes P,P,...] [--each K]\n",
                   argv[0]);
      std::exit(2);
    }
  }
  return options;
}

// One scenario: the holders, then the runs of each command interleaved, after a warm-up round.
void measure(const char* label, std::size_t processes, std::size_t each, int runs) {
  const std::string before = loadAverage();
  const velkin::bench::SocketHolders holders(processes, each);
  const std::vector<std::vector<std::string>> commands = {
      {VELKIN_BENCH_SCAN_TOOL},
      {VELKIN_BENCH_SCAN_TOOL, "--format", "json"},
      {"ss", "-tuanp"},
      {"lsof", "-n", "-P", "-i"}};
  std::vector<Series> series(commands.size());
  for (const auto& command : commands) velkin::bench::timeCommand(command);
  for (int run = 0; run < runs; ++run) {
    for (std::size_t c = 0; c < commands.size(); ++c) {
      series[c].add(velkin::bench::timeCommand(commands[c]));
    }
  }
  const Series& text = series[0];
  const Series& json = series[1];
  const Series& ss = series[2];
  const Series& lsof = series[3];
  if (text.failed || json.failed || ss.failed) {
    std::printf("| %s | a command failed |\n", label);
    return;
  }
  const double textMs = median(text.wall), jsonMs = median(json.wall), ssMs = median(ss.wall);
  const double textCpu = median(text.cpu), ssCpu = median(ss.cpu);
  const double textMiB = median(text.memory), jsonMiB = median(json.memory);
  // lsof is a peer, not a goal: one that is missing or fails leaves its column empty.
  char lsofText[48] = "–";
  if (!lsof.failed) {
    std::snprintf(lsofText, sizeof lsofText, "%.1f (%.2f×)", median(lsof.wall),
                  textMs / median(lsof.wall));
  }
  std::printf(
      "| %s: %zu sockets, %zu processes | %zu | %.1f (%.1f) | %.1f (%.1f) | **%.2f×** (%.2f×) | "
      "%s | %.1f | %.2f× | %.1f / %.1f / %.1f | %.2f× | %s → %s |\n",
      label, holders.sockets(), holders.processes(), text.lines, textMs, textCpu, ssMs, ssCpu,
      textMs / ssMs, textCpu / ssCpu, lsofText, jsonMs, jsonMs / textMs, textMiB, jsonMiB,
      median(ss.memory), jsonMiB / textMiB, before.c_str(), loadAverage().c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = readOptions(argc, argv);
  const std::size_t fileLimit = velkin::bench::raiseOpenFileLimit();
  utsname system{};
  ::uname(&system);
  std::printf(
      "%s, %zu processors for this program, Linux %s; open-file limit %zu; medians of %d "
      "runs\n\n",
      processorModel().c_str(), static_cast<std::size_t>(::sysconf(_SC_NPROCESSORS_ONLN)),
      system.release, fileLimit, options.runs);
  std::printf(
      "| sockets | rows | velkin-scan ms (cpu) | ss -tuanp ms (cpu) | velkin/ss (cpu) "
      "| lsof -n -P -i ms (velkin/lsof) | --format json ms | json/text time "
      "| MiB text / json / ss | json/text memory | load before → after |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
  // A process holds as many sockets as its open-file limit lets it, less room for its own files.
  const std::size_t mostEach = fileLimit > 1280 ? fileLimit - 256 : 1024;
  for (const std::size_t count : options.sockets) {
    const std::size_t holders = (count + mostEach - 1) / mostEach;
    measure(holders == 1 ? "one process" : "shared", holders, (count + holders - 1) / holders,
            options.runs);
  }
  for (const std::size_t count : options.processes) {
    const std::string label = std::to_string(options.each) + " each";
    measure(label.c_str(), count, options.each, options.runs);
  }
  return 0;
}
