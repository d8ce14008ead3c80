// The list's sort over a busy PC's 100,000 rows, by each column, and a search of the sorted
// list (a keystroke while the list is sorted).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/parse/sample_listings.h"
#include "product/src/logic/models/ports_state.h"
#include "product/src/logic/parser/netstat_parser.h"
#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/parser/tasklist_parser.h"
#include "product/src/logic/service/port_names.h"
#include "product/src/ui/results_view/list_sort.h"

namespace {

// The sample with what a native scan adds: each process's user (fifty accounts) and the port
// names of this system's services file.
const std::vector<velkin::PortRow>& sampleRows() {
  static const std::vector<velkin::PortRow> kRows = [] {
    std::vector<velkin::PortRow> rows =
        velkin::buildPortRows(velkin::parseNetstat(velkin::bench::sampleNetstat(100'000, 2'000)),
                              velkin::parseTasklist(velkin::bench::sampleTasklist(2'000)));
    std::map<std::int64_t, std::shared_ptr<const velkin::ProcessDetails>> details;
    std::vector<velkin::PortRow> detailed;
    detailed.reserve(rows.size());
    for (velkin::PortRow& row : rows) {
      auto& shared = details[row.pid()];
      if (!shared) {
        shared = std::make_shared<const velkin::ProcessDetails>(
            velkin::ProcessDetails{.user = "user" + std::to_string(row.pid() % 50)});
      }
      detailed.push_back(std::move(row).withDetails(shared));
    }
    return velkin::readPortNames(velkin::systemServicesFile()).named(std::move(detailed));
  }();
  return kRows;
}

void sortBy(benchmark::State& state, const char* sort) {
  const velkin::ListSort order = velkin::ListSort::parse(sort);
  const std::vector<velkin::PortRow>& rows = sampleRows();
  for (auto _ : state) {
    std::vector<std::uint32_t> sorted = velkin::sortedOrder(rows, order);
    benchmark::DoNotOptimize(sorted.data());
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}

BENCHMARK_CAPTURE(sortBy, port, "port")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortBy, protocol, "protocol")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortBy, local_address, "localAddress")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortBy, remote_address, "remoteAddress")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortBy, state, "state")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortBy, process, "processName")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortBy, pid_descending, "-pid")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortBy, user, "user")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortBy, port_name, "portName")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sortBy, process_then_local_address, "processName,-localAddress")
    ->Unit(benchmark::kMillisecond);

// A search over the list in its sorted order: what a keystroke costs once the order is known.
void searchSorted(benchmark::State& state, const char* query) {
  const auto rows = std::make_shared<const std::vector<velkin::PortRow>>(sampleRows());
  const std::vector<std::uint32_t> order =
      velkin::sortedOrder(*rows, velkin::ListSort::parse("processName"));
  const velkin::PortsState ports(velkin::PortsPhase::ready, rows, query, true);
  std::size_t listed = 0;
  for (auto _ : state) {
    const velkin::FilteredRows view = ports.filtered(order);
    listed = view.size();
    benchmark::DoNotOptimize(listed);
  }
  state.counters["listed"] = static_cast<double>(listed);
}

BENCHMARK_CAPTURE(searchSorted, word_1044, "1044")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchSorted, terms, "proto:tcp -state:time_wait port:1000-60000")
    ->Unit(benchmark::kMillisecond);

}  // namespace
