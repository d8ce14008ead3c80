// What reading each TCP connection's byte counts costs a Linux scan: about ten thousand loopback
// connection ends (both ends of each connection are this program's), scanned with the TCP
// information that carries the counts and without it, the two kinds of scan taken in turns.
// Prints the median of each, for the socket tables alone and for the whole scan, and the ratio of
// the two; beside them `ss -tan` and `ss -tani`, which reads the same information, in the same
// turns.
//
//   velkin_traffic_info_bench [--connections N] [--runs R]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "bench/linux_scan/command_timer.h"
#include "bench/linux_scan/loopback_sockets.h"
#include "product/src/logic/service/linux/netlink_reader.h"
#include "product/src/logic/service/linux/socket_tables.h"

namespace {

using namespace velkin;
using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <class Work>
double millisecondsOf(Work&& work) {
  const auto started = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t connections = 10'000;
  int runs = 21;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--connections") connections = std::strtoul(argv[i + 1], nullptr, 10);
    if (name == "--runs") runs = std::atoi(argv[i + 1]);
  }
  bench::raiseOpenFileLimit();
  // The loopback sockets open both ends of each connection, beside a few listeners and UDP
  // sockets.
  const bench::LoopbackSockets sockets = bench::LoopbackSockets::open(connections + 80);

  std::size_t withCounts = 0;
  std::vector<double> tablesWith, tablesWithout, scanWith, scanWithout, ssWith, ssWithout;
  bool ssRan = true;
  for (int run = 0; run < runs; ++run) {
    for (const bool info : {true, false}) {
      const auto ss = bench::timeCommand({"ss", info ? "-tani" : "-tan"});
      if (!ss) ssRan = false;
      if (ss) (info ? ssWith : ssWithout).push_back(ss->milliseconds);
    }
    for (const bool info : {true, false}) {
      linux_sockets::NetlinkReader reader(info);
      std::vector<sockets::SocketRecord> records;
      records.reserve(connections + 100);
      (info ? tablesWith : tablesWithout).push_back(millisecondsOf([&] {
        reader.readTcpTables(records);
      }));
      std::vector<PortRow> rows;
      (info ? scanWith : scanWithout).push_back(millisecondsOf([&] {
        rows = linux_sockets::socketRows(linux_sockets::ScanOptions{.tcpInfo = info});
      }));
      if (info && run == 0) {
        withCounts = std::size_t(std::count_if(
            rows.begin(), rows.end(), [](const PortRow& row) { return row.traffic().known(); }));
      }
    }
  }
  const double tablesRatio = median(tablesWith) / median(tablesWithout);
  const double scanRatio = median(scanWith) / median(scanWithout);
  std::printf("%zu sockets of this program, %zu connections with byte counts; median of %d runs\n",
              sockets.count(), withCounts, runs);
  std::printf("  socket tables   with TCP information %8.2f ms, without %8.2f ms: %.2fx\n",
              median(tablesWith), median(tablesWithout), tablesRatio);
  std::printf("  whole scan      with TCP information %8.2f ms, without %8.2f ms: %.2fx\n",
              median(scanWith), median(scanWithout), scanRatio);
  if (ssRan) {
    std::printf("  ss -tani against ss -tan            %8.2f ms, without %8.2f ms: %.2fx\n",
                median(ssWith), median(ssWithout), median(ssWith) / median(ssWithout));
    std::printf("  the whole scan with the counts against ss -tani: %.2fx\n",
                median(scanWith) / median(ssWith));
  } else {
    std::printf("  ss: not available\n");
  }
  return 0;
}
