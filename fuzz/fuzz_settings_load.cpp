// Fuzzes the reading of a settings file against a slow, obviously bounded reading: a usable file
// is valid JSON holding an object nested at most 64 levels deep; anything else is broken. What
// is read can be written back and read again whatever the input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/src/services/settings/json_settings_service.h"
#include "core/src/services/settings/settings_file.h"
#include "fuzz/fuzz_check.h"

namespace {

using Json = nlohmann::ordered_json;

// The deepest nesting of a parsed value, walked with a stack of its own.
int depthOf(const Json& value) {
  int deepest = 0;
  std::vector<std::pair<const Json*, int>> pending = {{&value, 1}};
  while (!pending.empty()) {
    const auto [item, depth] = pending.back();
    pending.pop_back();
    if (!item->is_structured()) continue;
    deepest = std::max(deepest, depth);
    for (const Json& child : *item) pending.emplace_back(&child, depth + 1);
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<Json> members = orvane::parseSettingsText(text);

  // The reference: the parser's own verdict, read only when the brackets are shallow enough for
  // its recursive parts.
  if (orvane::nestsDeeperThan(text, orvane::kMaxSettingsDepth)) {
    FUZZ_CHECK(!members);
    return 0;
  }
  const Json reference = Json::parse(text, nullptr, false);
  const bool usable = !reference.is_discarded() && reference.is_object();
  FUZZ_CHECK(members.has_value() == usable);
  if (!members) return 0;
  FUZZ_CHECK(*members == reference);
  FUZZ_CHECK(depthOf(*members) <= orvane::kMaxSettingsDepth);

  // Written as the store writes it, it reads back as the same members in the same order.
  const std::string written = members->dump(2, ' ', false, Json::error_handler_t::replace);
  const std::optional<Json> again = orvane::parseSettingsText(written);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *members);
  FUZZ_CHECK(again->dump() == members->dump());
  return 0;
}
