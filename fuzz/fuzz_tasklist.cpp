// Fuzzes parseTasklist against std::regex running the line pattern on every trimmed line.

#include <cstddef>
#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/reference_parsing.h"
#include "product/src/logic/parser/tasklist_parser.h"

namespace {

// std::regex recurses per character: lines longer than this are left to the other checks.
constexpr std::size_t kLongestRegexLine = 512;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const velkin::ProcessNames names = velkin::parseTasklist(text);

  static const std::regex kPattern(R"re(^"([^"]*)","([0-9]+)")re");
  std::map<std::int64_t, std::string> expected;
  bool compared = true;
  for (std::string_view line : velkin::fuzz::trimmedLines(text)) {
    if (line.size() > kLongestRegexLine) {
      compared = false;
      continue;
    }
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(line.begin(), line.end(), match, kPattern,
                           std::regex_constants::match_continuous)) {
      continue;
    }
    const auto pid = velkin::fuzz::integer(std::string_view(&*match[2].first, match[2].length()));
    if (!pid) continue;
    expected[*pid] = match[1].str();  // the last line wins
  }

  for (const auto& [pid, name] : names) {
    FUZZ_CHECK(name != nullptr);
    FUZZ_CHECK(pid >= 0);
    FUZZ_CHECK(name->find('"') == std::string::npos);
    FUZZ_CHECK(text.find("\"" + *name + "\",\"") != std::string_view::npos);
  }
  if (compared) {
    FUZZ_CHECK(names.size() == expected.size());
    for (const auto& [pid, name] : expected) {
      const auto found = names.find(pid);
      FUZZ_CHECK(found != names.end() && *found->second == name);
    }
  }
  return 0;
}
