#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/analytics/orvane_tracked_url.h"

namespace orvane {
namespace {

const AppSpec kSpec{"velkin",    "Velkin",  "0.1.0", "Orvane", "https://orvane.example",
                    {1100, 760}, {680, 480}};

TEST(OrvaneTrackedUrlTest, AppendsTheThreeParametersWithTheRightSeparator) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"https://orvane.example/feedback/",
       "https://orvane.example/feedback/?utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0"},
      {"https://orvane.example",
       "https://orvane.example?utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0"},
      {"https://orvane.example/?lang=de",
       "https://orvane.example/?lang=de&utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0"},
      {"https://orvane.example/?",
       "https://orvane.example/?&utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0"},
      // The address is taken as it is: a fragment ends up in front of the parameters.
      {"https://orvane.example/#top",
       "https://orvane.example/#top?utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0"},
  };
  for (const auto& [url, expected] : cases) {
    EXPECT_EQ(orvaneTrackedUrl(url, "footer", kSpec), expected) << url;
  }
}

TEST(OrvaneTrackedUrlTest, SourceAndCampaignComeFromTheRecordAndEveryValueIsEncoded) {
  AppSpec spec = kSpec;
  spec.id = "my app";
  spec.version = "1.0 beta/2";
  EXPECT_EQ(orvaneTrackedUrl("https://x.example", "a b&c", spec),
            "https://x.example?utm_source=my+app&utm_medium=a+b%26c&utm_campaign=v1.0+beta%2F2");
}

TEST(OrvaneTrackedUrlTest, QueryComponentEncoding) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a b&c", "a+b%26c"}, {"AZaz09-._~", "AZaz09-._~"},
      {"about", "about"},   {"x=1+2?#/%", "x%3D1%2B2%3F%23%2F%25"},
      {"é", "%C3%A9"},      {"日本", "%E6%97%A5%E6%9C%AC"},
      {"\t\n", "%09%0A"},   {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(encodeQueryComponent(text), expected);
}

}  // namespace
}  // namespace orvane
