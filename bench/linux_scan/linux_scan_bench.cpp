// Times a full Linux scan (the kernel's socket records joined to their processes, made into rows
// and sorted) against `ss -tuanp` and `netstat -tuanp` on about ten thousand loopback sockets that
// this program opens itself, and prints the medians and their ratios.
//
//   velkin_linux_scan_bench [--sockets N] [--runs R]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/linux_scan/command_timer.h"
#include "bench/linux_scan/loopback_sockets.h"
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
  std::size_t rows = 0;
};

ScanRun scanOnce() {
  ScanRun run;
  const auto start = Clock::now();
  std::vector<PortRow> rows = linux_sockets::socketRows();
  run.listingsMs = millisecondsSince(start);
  rows = sortPortRows(std::move(rows));
  run.rows = rows.size();
  run.totalMs = millisecondsSince(start);
  return run;
}

// Medians of one external command over every run; absent when it could not be run.
struct CommandSeries {
  CommandSeries(std::string label, std::vector<std::string> arguments)
      : label(std::move(label)), arguments(std::move(arguments)) {}

  std::string label;
  std::vector<std::string> arguments;
  std::vector<double> times;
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

  std::vector<double> listings, totals;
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
    for (CommandSeries& command : commands) command.times.clear();
    for (int run = 0; run < options.runs; ++run) {
      const ScanRun scan = scanOnce();
      listings.push_back(scan.listingsMs);
      totals.push_back(scan.totalMs);
      rows = scan.rows;
      for (CommandSeries& command : commands) command.runOnce();
    }
  }  // every socket closes here

  const char* scanLabel = "velkin scan (records to sorted rows)";
  const double scanMs = median(totals);
  std::printf("median of %d runs\n", options.runs);
  std::printf("  %-44s %9.2f ms  %zu rows\n", scanLabel, scanMs, rows);
  std::printf("  %-44s %9.2f ms\n", "  of which the rows before sorting", median(listings));
  for (const CommandSeries& command : commands) {
    if (!command.available || command.times.empty()) {
      std::printf("  %-44s not available\n", command.label.c_str());
      continue;
    }
    const double commandMs = median(command.times);
    std::printf("  %-44s %9.2f ms  %zu lines  velkin/%s = %.2fx\n", command.label.c_str(),
                commandMs, command.lines, command.label.c_str(), scanMs / commandMs);
  }
  std::printf("closed %zu sockets\n", opened);
  return 0;
}
