#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/src/ui/theme/color/color_scheme.h"
#include "core/src/ui/theme/tests/reference_schemes.h"

namespace orvane {
namespace {

std::string hex(Argb argb) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", argb);
  return text;
}

Argb parseHex(const std::string& text) {
  return static_cast<Argb>(std::stoul(text, nullptr, 16));
}

// The reference colours come from the published implementation of the Material colour system,
// for the product's seed and a few others of different hue, chroma and lightness.
TEST(ColorSchemeTest, MatchesTheReferenceForEverySeedBrightnessAndRole) {
  const auto reference = nlohmann::json::parse(kReferenceSchemesJson);
  ASSERT_GE(reference.size(), 2u);
  bool sawProductSeed = false;
  for (const auto& entry : reference) {
    const Argb seed = parseHex(entry.at("seed"));
    sawProductSeed |= seed == 0xFF3D5AFE;
    const auto brightness = entry.at("brightness") == "dark" ? Brightness::dark : Brightness::light;
    const ColorScheme scheme = ColorScheme::fromSeed(seed, brightness);
    EXPECT_EQ(scheme.brightness, brightness);

    std::set<std::string> expectedNames;
    for (const auto& [name, value] : entry.at("colors").items()) expectedNames.insert(name);
    std::set<std::string> ourNames;
    for (const ColorSchemeRole& role : colorSchemeRoles()) {
      ourNames.insert(std::string(role.name));
      const auto& colors = entry.at("colors");
      if (!colors.contains(role.name)) continue;
      EXPECT_EQ(hex(scheme.*role.member), colors.at(std::string(role.name)).get<std::string>())
          << role.name << " of seed " << hex(seed) << " " << entry.at("brightness");
    }
    EXPECT_EQ(ourNames, expectedNames) << "every role is checked, and only these";
  }
  EXPECT_TRUE(sawProductSeed);
}

}  // namespace
}  // namespace orvane
