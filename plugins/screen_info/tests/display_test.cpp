#include <gtest/gtest.h>

#include <stdexcept>

#include "plugins/screen_info/display.h"

namespace velkin::screen_info {
namespace {

using Json = nlohmann::ordered_json;

// A primary display and one to its left at twice the density, whose work area leaves out a
// task bar at the bottom.
const Display kPrimary{"\\\\.\\DISPLAY1",  "Generic PnP Monitor", true, 1.0,
                       {0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
const Display kLeft{"\\\\.\\DISPLAY2",        "DISPLAY2", false, 2.0, {-2560, -200, 2560, 1440},
                    {-2560, -200, 2560, 1392}};

const Json kPrimaryJson = {{"id", "\\\\.\\DISPLAY1"},
                           {"name", "Generic PnP Monitor"},
                           {"primary", true},
                           {"scaleFactor", 1.0},
                           {"bounds", {{"x", 0}, {"y", 0}, {"width", 1920}, {"height", 1080}}},
                           {"workArea", {{"x", 0}, {"y", 0}, {"width", 1920}, {"height", 1040}}}};
const Json kLeftJson = {
    {"id", "\\\\.\\DISPLAY2"},
    {"name", "DISPLAY2"},
    {"primary", false},
    {"scaleFactor", 2.0},
    {"bounds", {{"x", -2560}, {"y", -200}, {"width", 2560}, {"height", 1440}}},
    {"workArea", {{"x", -2560}, {"y", -200}, {"width", 2560}, {"height", 1392}}}};

DisplaySource twoDisplays() {
  return {[] {
            return PixelPoint{-100, 40};
          },
          [] { return kPrimary; },
          [] {
            return std::vector<Display>{kPrimary, kLeft};
          }};
}

// Each reply in the channel's shape, keys in the channel's order (the reply is compared as text).
TEST(ScreenInfoRepliesTest, AnswersEachMethodInTheChannelsShape) {
  const struct {
    const char* method;
    Json reply;
  } cases[] = {
      {"getCursorScreenPoint", {{"x", -100}, {"y", 40}}},
      {"getPrimaryDisplay", kPrimaryJson},
      {"getAllDisplays", {{"displays", {kPrimaryJson, kLeftJson}}}},
  };
  for (const auto& c : cases) {
    const auto reply = answerMethod(c.method, twoDisplays());
    ASSERT_TRUE(reply.has_value()) << c.method;
    EXPECT_EQ(reply->dump(), c.reply.dump()) << c.method;
  }
}

TEST(ScreenInfoRepliesTest, NoDisplaysIsAnEmptyList) {
  DisplaySource none = twoDisplays();
  none.allDisplays = [] { return std::vector<Display>{}; };
  EXPECT_EQ(answerMethod("getAllDisplays", none)->dump(), R"({"displays":[]})");
}

// A method the channel does not have asks the system nothing; a failure of the system reaches
// the caller.
TEST(ScreenInfoRepliesTest, UnknownMethodsAndFailures) {
  const auto fail = []() -> Display { throw std::runtime_error("the system has no display"); };
  const DisplaySource failing{[]() -> PixelPoint { throw std::runtime_error("no pointer"); }, fail,
                              [fail] { return std::vector<Display>{fail()}; }};
  for (const char* method : {"getCursorScreenPoint ", "GetPrimaryDisplay", "", "maximize"}) {
    EXPECT_FALSE(answerMethod(method, failing).has_value()) << method;
  }
  EXPECT_THROW(answerMethod("getCursorScreenPoint", failing), std::runtime_error);
  EXPECT_THROW(answerMethod("getPrimaryDisplay", failing), std::runtime_error);
  EXPECT_THROW(answerMethod("getAllDisplays", failing), std::runtime_error);
}

}  // namespace
}  // namespace velkin::screen_info
