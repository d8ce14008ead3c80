// Fuzzes parseNetstat (and buildPortRows on its result) against a slow reading of the format.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/reference_parsing.h"
#include "product/src/logic/parser/netstat_parser.h"
#include "product/src/logic/parser/port_rows_builder.h"
#include "runtime/text/case_mapping.h"

namespace {

// The digits of `value` without a sign (a signed form may carry leading zeros: "-06").
std::string digitsOf(std::int64_t value) {
  std::string text = std::to_string(value);
  return value < 0 ? text.substr(1) : text;
}

struct ReferenceRow {
  std::string_view protocol;
  std::string_view localAddress;
  std::int64_t port;
  std::int64_t pid;
  std::optional<std::string_view> state;
  std::string_view foreignAddress;
  bool foreignUnspecified;
};

std::vector<ReferenceRow> referenceRows(std::string_view text) {
  std::vector<ReferenceRow> rows;
  for (std::string_view line : velkin::fuzz::trimmedLines(text)) {
    const auto f = velkin::fuzz::fields(line);
    if (f.size() < 4) continue;
    const std::string protocol = runtime::toUpper(f[0]);
    std::optional<std::string_view> state;
    std::string_view pidText;
    if (protocol == "TCP" && f.size() >= 5) {
      state = f[3];
      pidText = f[4];
      if (!velkin::fuzz::integer(pidText) && f.size() >= 6) {
        // A state of several words runs up to the last column, the process identifier.
        const std::string_view& beforeLast = f[f.size() - 2];
        state = line.substr(f[3].data() - line.data(),
                            beforeLast.data() + beforeLast.size() - f[3].data());
        pidText = f.back();
      }
    } else if (protocol == "UDP") {
      pidText = f[3];
    } else {
      continue;
    }
    const auto pid = velkin::fuzz::integer(pidText);
    if (!pid) continue;
    const std::size_t colon = f[1].rfind(':');
    if (colon == std::string_view::npos) continue;
    const auto port = velkin::fuzz::integer(f[1].substr(colon + 1));
    if (!port) continue;
    const bool foreignUnspecified = protocol == "TCP" && (f[2] == "0.0.0.0:0" || f[2] == "[::]:0");
    rows.push_back(
        {protocol == "TCP" ? "TCP" : "UDP", f[1], *port, *pid, state, f[2], foreignUnspecified});
  }
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<velkin::PortRow> rows = velkin::parseNetstat(text);
  const std::vector<ReferenceRow> expected = referenceRows(text);

  FUZZ_CHECK(rows.size() == expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const velkin::PortRow& row = rows[i];
    FUZZ_CHECK(row.protocol() == expected[i].protocol);
    FUZZ_CHECK(row.localAddress() == expected[i].localAddress);
    FUZZ_CHECK(row.port() == expected[i].port && row.pid() == expected[i].pid);
    FUZZ_CHECK(row.state().has_value() == expected[i].state.has_value());
    if (row.state()) FUZZ_CHECK(*row.state() == *expected[i].state);
    FUZZ_CHECK(row.foreignAddress() == expected[i].foreignAddress);
    FUZZ_CHECK(row.foreignUnspecified() == expected[i].foreignUnspecified);
    if (expected[i].foreignUnspecified) FUZZ_CHECK(row.isListening());
    FUZZ_CHECK(row.processName() == nullptr);
    // The numbers come from the line's own text.
    FUZZ_CHECK(text.find(digitsOf(row.pid())) != std::string_view::npos);
    FUZZ_CHECK(row.localAddress().find(digitsOf(row.port())) != std::string::npos);
  }

  // The join keeps every row and puts them in display order.
  const std::vector<velkin::PortRow> built = velkin::buildPortRows(rows, {});
  FUZZ_CHECK(built.size() == rows.size());
  for (std::size_t i = 1; i < built.size(); ++i) {
    const velkin::PortRow& a = built[i - 1];
    const velkin::PortRow& b = built[i];
    FUZZ_CHECK(a.isListening() >= b.isListening());
    if (a.isListening() == b.isListening()) {
      FUZZ_CHECK(a.port() <= b.port());
      if (a.port() == b.port()) FUZZ_CHECK(a.protocol() <= b.protocol());
    }
  }
  return 0;
}
