// PortsState::filtered over a busy PC's 100,000 rows.

#include <benchmark/benchmark.h>

#include "bench/parse/sample_listings.h"
#include "product/src/logic/models/ports_state.h"
#include "product/src/logic/parser/netstat_parser.h"
#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/parser/tasklist_parser.h"

namespace {

const velkin::PortsState::Rows& sampleRows() {
  static const velkin::PortsState::Rows kRows =
      std::make_shared<const std::vector<velkin::PortRow>>(
          velkin::buildPortRows(velkin::parseNetstat(velkin::bench::sampleNetstat(100'000, 2'000)),
                                velkin::parseTasklist(velkin::bench::sampleTasklist(2'000))));
  return kRows;
}

void filter(benchmark::State& state, const char* query, bool showAll) {
  const velkin::PortsState ports(velkin::PortsPhase::ready, sampleRows(), query, showAll);
  std::size_t listed = 0;
  for (auto _ : state) {
    const velkin::FilteredRows view = ports.filtered();
    listed = view.size();
    benchmark::DoNotOptimize(listed);
  }
  state.counters["listed"] = static_cast<double>(listed);
}

BENCHMARK_CAPTURE(filter, all_rows_svc, "svc", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filter, all_rows_80, "80", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filter, all_rows_pid, "1044", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filter, listening_svc, " SVC ", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filter, listening_no_query, "", false)->Unit(benchmark::kMillisecond);

}  // namespace
