// parse + join + sort of a busy PC's scan, next to one memchr pass over the same text.

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/parse/sample_listings.h"
#include "product/src/logic/parser/netstat_parser.h"
#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/parser/tasklist_parser.h"
#include "runtime/text/utf8.h"

namespace {

constexpr std::size_t kSockets = 100'000;
constexpr std::size_t kProcesses = 2'000;

const std::string& netstatText() {
  static const std::string kText = velkin::bench::sampleNetstat(kSockets, kProcesses);
  return kText;
}

const std::string& tasklistText() {
  static const std::string kText = velkin::bench::sampleTasklist(kProcesses);
  return kText;
}

void setBytes(benchmark::State& state, std::size_t bytesPerIteration) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesPerIteration));
}

void parseJoinSort(benchmark::State& state) {
  const std::string& netstat = netstatText();
  const std::string& tasklist = tasklistText();
  for (auto _ : state) {
    auto rows =
        velkin::buildPortRows(velkin::parseNetstat(netstat), velkin::parseTasklist(tasklist));
    benchmark::DoNotOptimize(rows.data());
  }
  setBytes(state, netstat.size() + tasklist.size());
  state.counters["rows"] = static_cast<double>(velkin::parseNetstat(netstat).size());
}
BENCHMARK(parseJoinSort)->Unit(benchmark::kMillisecond);

void parseNetstat(benchmark::State& state) {
  const std::string& netstat = netstatText();
  for (auto _ : state) {
    auto rows = velkin::parseNetstat(netstat);
    benchmark::DoNotOptimize(rows.data());
  }
  setBytes(state, netstat.size());
}
BENCHMARK(parseNetstat)->Unit(benchmark::kMillisecond);

void parseTasklist(benchmark::State& state) {
  const std::string& tasklist = tasklistText();
  for (auto _ : state) {
    auto names = velkin::parseTasklist(tasklist);
    benchmark::DoNotOptimize(names.size());
  }
  setBytes(state, tasklist.size());
}
BENCHMARK(parseTasklist)->Unit(benchmark::kMillisecond);

void buildPortRows(benchmark::State& state) {
  const auto parsed = velkin::parseNetstat(netstatText());
  const auto names = velkin::parseTasklist(tasklistText());
  for (auto _ : state) {
    state.PauseTiming();
    auto rows = parsed;
    state.ResumeTiming();
    auto built = velkin::buildPortRows(std::move(rows), names);
    benchmark::DoNotOptimize(built.data());
    state.PauseTiming();
    built = {};
    state.ResumeTiming();
  }
}
BENCHMARK(buildPortRows)->Unit(benchmark::kMillisecond);

// The decoding step that precedes the parsers in a scan.
void decodeUtf8(benchmark::State& state) {
  const std::string& netstat = netstatText();
  for (auto _ : state) {
    auto text = runtime::decodeUtf8(netstat);
    benchmark::DoNotOptimize(text.data());
  }
  setBytes(state, netstat.size());
}
BENCHMARK(decodeUtf8)->Unit(benchmark::kMillisecond);

// The floor: one memchr pass counting the line breaks of the same text.
void memchrLines(benchmark::State& state) {
  const std::string& netstat = netstatText();
  for (auto _ : state) {
    std::size_t lines = 0;
    const char* p = netstat.data();
    const char* end = p + netstat.size();
    while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr) {
      ++lines;
      ++p;
    }
    benchmark::DoNotOptimize(lines);
  }
  setBytes(state, netstat.size());
}
BENCHMARK(memchrLines)->Unit(benchmark::kMillisecond);

}  // namespace
