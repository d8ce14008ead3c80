#include "plugins/window_manager/window_methods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/window_manager/window_manager_channel.h"

namespace velkin::window_manager {
namespace {

using Json = nlohmann::ordered_json;

// Records the calls that reach the system.
class RecordingWindow final : public SystemWindow {
 public:
  bool present = true;
  std::vector<std::string> calls;
  std::vector<std::optional<WindowOptions>> prepared;

  bool hasWindow() const override { return present; }
  void prepare(const std::optional<WindowOptions>& options) override {
    calls.push_back(kWaitUntilReadyToShow);
    prepared.push_back(options);
  }
  void show() override { calls.push_back(kShow); }
  void focus() override { calls.push_back(kFocus); }
  void close() override { calls.push_back(kClose); }
};

TEST(WindowMethods, EachMethodReachesItsOneSystemCall) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {kInitialize, {}},  {kWaitUntilReadyToShow, {kWaitUntilReadyToShow}},
      {kShow, {kShow}},   {kFocus, {kFocus}},
      {kClose, {kClose}},
  };
  for (const auto& [method, expected] : cases) {
    RecordingWindow window;
    EXPECT_EQ(runMethod(method, nullptr, window), Outcome::done) << method;
    EXPECT_EQ(window.calls, expected) << method;
  }
}

TEST(WindowMethods, UnknownMethodsAreLeftAloneAndAMissingWindowFailsTheKnownOnes) {
  RecordingWindow window;
  window.present = false;
  for (const char* method : {"maximize", "", "Show"}) {
    EXPECT_EQ(runMethod(method, nullptr, window), Outcome::notImplemented) << method;
  }
  for (const char* method : {kInitialize, kWaitUntilReadyToShow, kShow, kFocus, kClose}) {
    EXPECT_THROW(runMethod(method, nullptr, window), NoWindow) << method;
  }
  EXPECT_TRUE(window.calls.empty());
}

TEST(WindowMethods, OptionsAreReadIntoTheirValues) {
  RecordingWindow window;
  runMethod(kWaitUntilReadyToShow, nullptr, window);
  runMethod(kWaitUntilReadyToShow, Json::object(), window);
  runMethod(kWaitUntilReadyToShow,
            Json{{"size", {{"width", 1100.7}, {"height", 760}}},
                 {"center", true},
                 {"minimumSize", {{"width", 680}, {"height", 480}}},
                 {"backgroundColor", {{"a", 255}, {"r", 1}, {"g", 2}, {"b", 3.9}}},
                 {"skipTaskbar", false},
                 {"title", "Velkin \xE2\x80\x93 ports"},
                 {"titleBarStyle", "hidden"},
                 {"unknownKey", 1}},
            window);
  WindowOptions full;
  full.size = LogicalSize{1100, 760};
  full.center = true;
  full.minimumSize = LogicalSize{680, 480};
  full.backgroundColor = Rgba{255, 1, 2, 3};
  full.skipTaskbar = false;
  full.title = "Velkin \xE2\x80\x93 ports";
  full.hideTitleBar = true;
  const std::vector<std::optional<WindowOptions>> expected = {std::nullopt, WindowOptions{}, full};
  EXPECT_EQ(window.prepared, expected);
}

TEST(WindowMethods, BadOptionsReachNoSystemCall) {
  const Json bad[] = {
      Json::array(),
      Json("options"),
      Json{{"title", "Velkin"}, {"size", {{"width", -1}, {"height", 10}}}},
      Json{{"size", {{"width", 100001}, {"height", 10}}}},
      Json{{"size", {{"width", 10}}}},
      Json{{"minimumSize", 640}},
      Json{{"title", "Velkin"}, {"size", {{"width", "wide"}, {"height", 10}}}},
      Json{{"title", "Velkin"}, {"center", 1}},
      Json{{"skipTaskbar", "no"}},
      Json{{"title", "Velkin"}, {"titleBarStyle", "fancy"}},
      Json{{"title", 7}},
      Json{{"title", "Velkin"}, {"backgroundColor", {{"a", 256}, {"r", 0}, {"g", 0}, {"b", 0}}}},
      Json{{"backgroundColor", {{"a", 0}, {"r", -1}, {"g", 0}, {"b", 0}}}},
      Json{{"backgroundColor", "#000000"}},
  };
  for (const auto& arguments : bad) {
    RecordingWindow window;
    EXPECT_THROW(runMethod(kWaitUntilReadyToShow, arguments, window), InvalidArguments)
        << arguments.dump();
    EXPECT_TRUE(window.calls.empty()) << arguments.dump();
  }
}

}  // namespace
}  // namespace velkin::window_manager
