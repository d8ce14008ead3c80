// Times a full Linux scan (the kernel's socket records joined to their processes, made into rows
// and sorted) against `ss -tuanp` and `netstat -tuanp` on about ten thousand loopback sockets that
// this program opens itself, and prints the medians and their ratios, of wall time and of processor
// time, with the median of each stage of the scan.
//
//   velkin_linux_scan_bench [--sockets N] [--runs R]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/linux_scan/command_timer.h"
#include "bench/linux_scan/loopback_sockets.h"
#include "product/src/logic/models/scan_timings.h"
#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/service/linux/socket_tables.h"

namespace {

using namespace velkin;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct ScanRun {
  double listingsMs = 0;  // socket records, owners and names, as rows
  double totalMs = 0;     // then sorted for display
  double cpuMs = 0;       // the processor time of the whole scan
  std::size_t rows = 0;
  ScanTimings stages;  // the scan's own stages: sockets, owners, processes
};

ScanRun scanOnce() {
  ScanRun run;
  const double cpuStart = bench::threadCpuMilliseconds();
  const auto start = Clock::now();
  std::vector<PortRow> rows = linux_sockets::socketRows({}, &run.stages);
  run.listingsMs = millisecondsSince(start);
  rows = sortPortRows(std::move(rows));
  run.rows = rows.size();
  run.totalMs = millisecondsSince(start);
  run.cpuMs = bench::threadCpuMilliseconds() - cpuStart;
  return run;
}

// The times of each stage over every run, in the order the stages ran.
struct StageSeries {
  std::vector<std::string> names;
  std::map<std::string, std::vector<double>> times;

  void add(const ScanTimings& stages) {
    for (const ScanStage& stage : stages) {
      if (!times.contains(stage.name)) names.push_back(stage.name);
      times[stage.name].push_back(
          std::chrono::duration<double, std::milli>(stage.duration).count());
    }
  }
};

// Medians of one external command over every run; absent when it could not be run.
struct CommandSeries {
  CommandSeries(std::string label, std::vector<std::string> arguments)
      : label(std::move(label)), arguments(std::move(arguments)) {}

  std::string label;
  std::vector<std::string> arguments;
  std::vector<double> times;
  std::vector<double> cpuTimes;
  std::size_t lines = 0;
  bool available = true;

  void runOnce() {
    if (!available) return;
    const auto run = bench::timeCommand(arguments);
    if (!run) {
      available = false;
      return;
    }
    times.push_back(run->milliseconds);
    cpuTimes.push_back(run->cpuMilliseconds);
    lines = run->outputLines;
  }
};

struct Options {
  std::size_t sockets = 10000;
  int runs = 10;
};

Options readOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--sockets") == 0) {
      options.sockets = std::strtoul(argv[i + 1], nullptr, 10);
    } else if (std::strcmp(argv[i], "--runs") == 0) {
      options.runs = std::max(1, std::atoi(argv[i + 1]));
    } else {
      std::fprintf(stderr, "usage: %s [--sockets N] [--runs R]\n", argv[0]);
      std::exit(2);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = readOptions(argc, argv);
  const std::size_t fileLimit = bench::raiseOpenFileLimit();
  // Room for the standard streams, pipes, directory handles and the scan's own descriptors.
  const std::size_t reserve = 64;
  const std::size_t target =
      std::min(options.sockets, fileLimit > reserve ? fileLimit - reserve : 0);

  std::vector<CommandSeries> commands = {{"ss -tuanp", {"ss", "-tuanp"}},
                                         {"netstat -tuanp", {"netstat", "-tuanp"}}};
#ifdef VELKIN_BENCH_SCAN_TOOL
  commands.push_back({"velkin-scan", {VELKIN_BENCH_SCAN_TOOL}});
#endif

  std::vector<double> listings, totals, cpuTimes;
  StageSeries stages;
  std::size_t rows = 0;
  std::size_t opened = 0;
  {
    const bench::LoopbackSockets sockets = bench::LoopbackSockets::open(target);
    opened = sockets.count();
    std::printf("open-file limit %zu; opened %zu loopback sockets (asked for %zu)\n", fileLimit,
                opened, options.sockets);

    // One warm-up round, then the runs interleaved so that drift hits every contender alike.
    scanOnce();
    for (CommandSeries& command : commands) command.runOnce();
    for (CommandSeries& command : commands) {
      command.times.clear();
      command.cpuTimes.clear();
    }
    for (int run = 0; run < options.runs; ++run) {
      const ScanRun scan = scanOnce();
      listings.push_back(scan.listingsMs);
      totals.push_back(scan.totalMs);
      cpuTimes.push_back(scan.cpuMs);
      stages.add(scan.stages);
      rows = scan.rows;
      for (CommandSeries& command : commands) command.runOnce();
    }
  }  // every socket closes here

  // Wall time is the figure; processor time (user and system, of the scan's thread and of the
  // command's process) says the same with less noise when other programs share the processors.
  const char* scanLabel = "velkin scan (records to sorted rows)";
  const double scanMs = median(totals);
  const double scanCpuMs = median(cpuTimes);
  std::printf("median of %d runs; wall time, and processor time in brackets\n", options.runs);
  std::printf("  %-44s %9.2f ms (cpu %7.2f ms)  %zu rows\n", scanLabel, scanMs, scanCpuMs, rows);
  std::printf("  %-44s %9.2f ms\n", "  of which the rows before sorting", median(listings));
  for (const std::string& name : stages.names) {
    const std::string label = "    stage " + name;
    std::printf("  %-44s %9.2f ms\n", label.c_str(), median(stages.times.at(name)));
  }
  for (const CommandSeries& command : commands) {
    if (!command.available || command.times.empty()) {
      std::printf("  %-44s not available\n", command.label.c_str());
      continue;
    }
    const double commandMs = median(command.times);
    const double commandCpuMs = median(command.cpuTimes);
    std::printf("  %-44s %9.2f ms (cpu %7.2f ms)  %zu lines  velkin/%s = %.2fx (cpu %.2fx)\n",
                command.label.c_str(), commandMs, commandCpuMs, command.lines,
                command.label.c_str(), scanMs / commandMs, scanCpuMs / commandCpuMs);
  }
  std::printf("closed %zu sockets\n", opened);
  return 0;
}
