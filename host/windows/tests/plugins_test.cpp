// The window-management and screen-information plugins on a real window, through the channels
// the application uses.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/windows/engine_window.h"
#include "host/windows/tests/test_support.h"
#include "plugins/screen_info/screen_info_channel.h"
#include "plugins/window_manager/window_manager_channel.h"

namespace velkin {
namespace {

using Json = nlohmann::json;
using testing::invokeAndWait;
using testing::pumpUntil;

class PluginsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<EngineWindow>(EngineProject::fromDataFolder(L"data"));
    ASSERT_TRUE(window_->open(L"velkin", {10, 10}, {1280, 720}));
    handle_ = window_->windowHandle();
    engine_ = velkin_view_controller_engine(window_->viewController());
  }

  testing::Reply call(const char* channel, const char* method, const Json& arguments = nullptr) {
    const auto reply = invokeAndWait(engine_, channel, method, arguments.dump());
    EXPECT_TRUE(reply.has_value()) << method << ": no reply";
    return reply.value_or(testing::Reply{});
  }

  testing::Reply prepare(const Json& options) {
    return call(window_manager::kChannel, window_manager::kWaitUntilReadyToShow, options);
  }

  RECT windowBounds() const {
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    return bounds;
  }

  std::unique_ptr<EngineWindow> window_;
  HWND handle_ = nullptr;
  VelkinEngine* engine_ = nullptr;
};

RECT workAreaUnderCursor() {
  POINT cursor{};
  GetCursorPos(&cursor);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

TEST_F(PluginsTest, PreparesTheHiddenWindowWithTheOptions) {
  SetCursorPos(5, 5);
  EXPECT_EQ(call(window_manager::kChannel, window_manager::kInitialize).kind, VELKIN_REPLY_SUCCESS);
  const auto reply = prepare({{"size", {{"width", 1100}, {"height", 760}}},
                              {"center", true},
                              {"minimumSize", {{"width", 680}, {"height", 480}}},
                              {"backgroundColor", {{"a", 0}, {"r", 0}, {"g", 0}, {"b", 0}}},
                              {"skipTaskbar", false},
                              {"title", "Velkin \u2014 ports"},
                              {"titleBarStyle", "normal"}});
  EXPECT_EQ(reply.kind, VELKIN_REPLY_SUCCESS);
  EXPECT_EQ(reply.json, "null");

  // The test process runs at 96 DPI: logical and physical pixels are the same.
  const RECT bounds = windowBounds();
  EXPECT_EQ(bounds.right - bounds.left, 1100);
  EXPECT_EQ(bounds.bottom - bounds.top, 760);
  const RECT work = workAreaUnderCursor();
  EXPECT_EQ(bounds.left, work.left + (work.right - work.left - 1100) / 2);
  EXPECT_EQ(bounds.top, work.top + (work.bottom - work.top - 760) / 2);

  wchar_t title[64] = {};
  GetWindowTextW(handle_, title, 64);
  EXPECT_STREQ(title, L"Velkin \u2014 ports");
  EXPECT_TRUE(GetWindowLongPtrW(handle_, GWL_STYLE) & WS_CAPTION);
  EXPECT_FALSE(GetWindowLongPtrW(handle_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
}

TEST_F(PluginsTest, EnforcesTheMinimumSizeOnResizeAttempts) {
  ASSERT_EQ(prepare({{"minimumSize", {{"width", 680}, {"height", 480}}}}).kind,
            VELKIN_REPLY_SUCCESS);
  SetWindowPos(handle_, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  RECT bounds = windowBounds();
  EXPECT_EQ(bounds.right - bounds.left, 680);
  EXPECT_EQ(bounds.bottom - bounds.top, 480);

  MINMAXINFO limits{};
  SendMessageW(handle_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, 680);
  EXPECT_EQ(limits.ptMinTrackSize.y, 480);

  // Larger sizes stay free.
  SetWindowPos(handle_, nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER);
  bounds = windowBounds();
  EXPECT_EQ(bounds.right - bounds.left, 900);
}

TEST_F(PluginsTest, BringsAMaximisedOrMinimisedWindowBackToNormalFirst) {
  for (const int state : {SW_MAXIMIZE, SW_MINIMIZE}) {
    ShowWindow(handle_, state);
    ASSERT_TRUE(IsZoomed(handle_) || IsIconic(handle_));
    ASSERT_EQ(prepare({{"size", {{"width", 800}, {"height", 600}}}}).kind, VELKIN_REPLY_SUCCESS);
    EXPECT_FALSE(IsZoomed(handle_)) << state;
    EXPECT_FALSE(IsIconic(handle_)) << state;
    const RECT bounds = windowBounds();
    EXPECT_EQ(bounds.right - bounds.left, 800) << state;
    EXPECT_EQ(bounds.bottom - bounds.top, 600) << state;
  }
}

TEST_F(PluginsTest, StaysHiddenWhilePreparingAndShowsActiveOnRequest) {
  // Only the plugin may show the window here, not the host at the first frame.
  velkin_engine_set_next_frame_callback(engine_, nullptr, nullptr);
  ASSERT_EQ(prepare({{"title", "Velkin"}}).kind, VELKIN_REPLY_SUCCESS);
  EXPECT_FALSE(IsWindowVisible(handle_));

  ShowWindow(handle_, SW_SHOWMINIMIZED);
  ASSERT_EQ(call(window_manager::kChannel, window_manager::kShow).kind, VELKIN_REPLY_SUCCESS);
  EXPECT_TRUE(IsWindowVisible(handle_));
  EXPECT_FALSE(IsIconic(handle_));
  EXPECT_EQ(GetActiveWindow(), handle_);

  SetFocus(nullptr);
  ASSERT_EQ(call(window_manager::kChannel, window_manager::kFocus).kind, VELKIN_REPLY_SUCCESS);
  EXPECT_EQ(GetForegroundWindow(), handle_);
  EXPECT_EQ(GetFocus(), window_->childContent());
}

TEST_F(PluginsTest, AppliesTitleBarStyleAndTaskbarButton) {
  ASSERT_EQ(prepare({{"titleBarStyle", "hidden"}, {"skipTaskbar", true}}).kind,
            VELKIN_REPLY_SUCCESS);
  EXPECT_NE(GetWindowLongPtrW(handle_, GWL_STYLE) & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(GetWindowLongPtrW(handle_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);

  ASSERT_EQ(prepare({{"titleBarStyle", "normal"}, {"skipTaskbar", false}}).kind,
            VELKIN_REPLY_SUCCESS);
  EXPECT_EQ(GetWindowLongPtrW(handle_, GWL_STYLE) & WS_CAPTION, WS_CAPTION);
  EXPECT_FALSE(GetWindowLongPtrW(handle_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
}

TEST_F(PluginsTest, RejectsMalformedOptionsWithoutChangingTheWindow) {
  const RECT before = windowBounds();
  const Json cases[] = {
      {{"size", {{"width", "wide"}, {"height", 600}}}, {"title", "changed"}},
      {{"size", {{"width", -5}, {"height", 600}}}},
      {{"titleBarStyle", "fancy"}},
      {{"backgroundColor", {{"a", 300}, {"r", 0}, {"g", 0}, {"b", 0}}}},
      {{"center", "yes"}},
      Json::array({1, 2}),
  };
  for (const Json& options : cases) {
    const auto reply = prepare(options);
    EXPECT_EQ(reply.kind, VELKIN_REPLY_ERROR) << options.dump();
    EXPECT_EQ(reply.errorCode, window_manager::kErrorInvalidArguments) << options.dump();
  }
  const RECT after = windowBounds();
  EXPECT_TRUE(EqualRect(&before, &after));
  wchar_t title[64] = {};
  GetWindowTextW(handle_, title, 64);
  EXPECT_STREQ(title, L"velkin");
}

TEST_F(PluginsTest, AnswersUnknownMethodsAndChannelsNotImplemented) {
  EXPECT_EQ(call(window_manager::kChannel, "setFullScreen").kind, VELKIN_REPLY_NOT_IMPLEMENTED);
  EXPECT_EQ(call(screen_info::kChannel, "getSomething").kind, VELKIN_REPLY_NOT_IMPLEMENTED);
  EXPECT_EQ(call("velkin/nothing", "anything").kind, VELKIN_REPLY_NOT_IMPLEMENTED);
}

TEST_F(PluginsTest, ScreenInformationDescribesCursorAndDisplays) {
  SetCursorPos(37, 41);
  const Json cursor =
      Json::parse(call(screen_info::kChannel, screen_info::kGetCursorScreenPoint).json);
  EXPECT_EQ(cursor, Json({{"x", 37}, {"y", 41}}));

  const Json all = Json::parse(call(screen_info::kChannel, screen_info::kGetAllDisplays).json);
  ASSERT_TRUE(all["displays"].is_array());
  EXPECT_EQ(all["displays"].size(), static_cast<size_t>(GetSystemMetrics(SM_CMONITORS)));

  const Json primary =
      Json::parse(call(screen_info::kChannel, screen_info::kGetPrimaryDisplay).json);
  EXPECT_EQ(primary["primary"], true);
  EXPECT_EQ(primary["bounds"], Json({{"x", 0},
                                     {"y", 0},
                                     {"width", GetSystemMetrics(SM_CXSCREEN)},
                                     {"height", GetSystemMetrics(SM_CYSCREEN)}}));
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(primary["workArea"], Json({{"x", work.left},
                                       {"y", work.top},
                                       {"width", work.right - work.left},
                                       {"height", work.bottom - work.top}}));
  EXPECT_DOUBLE_EQ(primary["scaleFactor"].get<double>(), GetDpiForSystem() / 96.0);
}

}  // namespace
}  // namespace velkin
