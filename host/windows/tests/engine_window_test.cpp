// The host's top-level window against the test engine, on real windows.
#include "host/windows/engine_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/windows/tests/test_support.h"
#include "host/windows/title_bar_theme.h"
#include "host/windows/window_class_registry.h"

namespace velkin {
namespace {

using testing::ClearEngineEvents;
using testing::EngineEvents;
using testing::HasEvent;
using testing::PumpPending;
using testing::PumpUntil;
using testing::ScopedEnvironment;
using testing::ScopedUserRegistryValue;

bool ClassRegistered() {
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  return GetClassInfoExW(GetModuleHandleW(nullptr), kWindowClassName, &info) != 0;
}

bool ChildFillsClientArea(HWND window, HWND child) {
  RECT client{};
  GetClientRect(window, &client);
  RECT childRect{};
  GetWindowRect(child, &childRect);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&childRect), 2);
  return EqualRect(&client, &childRect) != 0;
}

class EngineWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearEngineEvents(); }

  std::unique_ptr<EngineWindow> OpenWindow() {
    auto window = std::make_unique<EngineWindow>(EngineProject::FromDataFolder(L"data"));
    EXPECT_TRUE(window->Open(L"velkin", {10, 10}, {1280, 720}));
    return window;
  }

  static bool Visible(const EngineWindow& window) {
    return IsWindowVisible(window.windowHandle()) != 0;
  }
};

TEST_F(EngineWindowTest, StartsHiddenAndIsShownNormallyAtTheFirstFrame) {
  auto window = OpenWindow();
  const HWND handle = window->windowHandle();
  ASSERT_NE(handle, nullptr);
  EXPECT_FALSE(Visible(*window));

  RECT bounds{};
  GetWindowRect(handle, &bounds);
  EXPECT_EQ(bounds.left, 10);
  EXPECT_EQ(bounds.top, 10);
  EXPECT_EQ(bounds.right - bounds.left, 1280);
  EXPECT_EQ(bounds.bottom - bounds.top, 720);

  ASSERT_TRUE(PumpUntil([&] { return Visible(*window); }));
  EXPECT_TRUE(HasEvent("frame visible=0 rect=10,10,1280,720")) << EngineEvents();
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(handle, &placement);
  EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
  EXPECT_FALSE(IsIconic(handle));
  EXPECT_FALSE(IsZoomed(handle));
}

TEST_F(EngineWindowTest, SetsUpEngineViewAndPluginsInOrder) {
  auto window = OpenWindow();
  const std::string events = EngineEvents();
  const std::vector<std::string> order = {
      "engine-create assets=data\\assets icu=data\\icudtl.dat app=data\\app.so entry=(default)",
      "view-create ",
      "registrar screen_info",
      "channel velkin/screen_info",
      "registrar window_manager",
      "channel velkin/window_manager",
      "next-frame-callback",
      "force-redraw",
  };
  size_t at = 0;
  for (const std::string& step : order) {
    at = events.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " missing or out of order in\n" << events;
  }

  // The view was created at the hidden window's client size and now fills it, with the focus.
  RECT client{};
  GetClientRect(window->windowHandle(), &client);
  EXPECT_TRUE(events.find("view-create " + std::to_string(client.right) + "x" +
                          std::to_string(client.bottom)) != std::string::npos)
      << events;
  const HWND child = window->childContent();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(GetParent(child), window->windowHandle());
  EXPECT_TRUE(ChildFillsClientArea(window->windowHandle(), child));
  EXPECT_EQ(GetFocus(), child);
}

TEST_F(EngineWindowTest, ChildFillsTheClientAreaAfterEverySizeChange) {
  auto window = OpenWindow();
  const HWND handle = window->windowHandle();
  const SIZE sizes[] = {{400, 300}, {1500, 1000}, {120, 90}, {900, 700}};
  for (const SIZE& size : sizes) {
    SetWindowPos(handle, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(ChildFillsClientArea(handle, window->childContent())) << size.cx << "x" << size.cy;
  }
  ShowWindow(handle, SW_MAXIMIZE);
  EXPECT_TRUE(ChildFillsClientArea(handle, window->childContent()));
  ShowWindow(handle, SW_RESTORE);
  EXPECT_TRUE(ChildFillsClientArea(handle, window->childContent()));
}

TEST_F(EngineWindowTest, AppliesTheSuggestedRectangleOfADpiChange) {
  auto window = OpenWindow();
  const HWND handle = window->windowHandle();
  RECT suggested{200, 150, 200 + 1600, 150 + 900};
  SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
  RECT bounds{};
  GetWindowRect(handle, &bounds);
  EXPECT_TRUE(EqualRect(&bounds, &suggested));
  EXPECT_TRUE(ChildFillsClientArea(handle, window->childContent()));
}

TEST_F(EngineWindowTest, ActivationFocusesTheChild) {
  auto window = OpenWindow();
  ASSERT_TRUE(PumpUntil([&] { return Visible(*window); }));
  SetFocus(window->windowHandle());
  ASSERT_NE(GetFocus(), window->childContent());
  SendMessageW(window->windowHandle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(GetFocus(), window->childContent());
}

TEST_F(EngineWindowTest, FontChangesReachTheEngine) {
  auto window = OpenWindow();
  ClearEngineEvents();
  SendMessageW(window->windowHandle(), WM_FONTCHANGE, 0, 0);
  EXPECT_EQ(EngineEvents(), "font-reload\n");
}

TEST_F(EngineWindowTest, MessagesTheEngineHandlesNeverReachTheWindow) {
  // WM_CLOSE: default handling would destroy the window.
  const ScopedEnvironment handle(L"VELKIN_TEST_ENGINE_HANDLE", L"16");
  auto window = OpenWindow();
  SendMessageW(window->windowHandle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(HasEvent("hook-handled 16"));
  EXPECT_TRUE(IsWindow(window->windowHandle()));
}

TEST_F(EngineWindowTest, AWindowDestroyedStillEndsTheEngineAndTheLoopWhenTheEngineClaimsIt) {
  // Whatever the engine answers to WM_DESTROY, the window is gone: without the window's own
  // handling, the engine would outlive it and no quit message would end the loop.
  const ScopedEnvironment handle(L"VELKIN_TEST_ENGINE_HANDLE", L"2");
  auto window = OpenWindow();
  window->SetQuitOnDestroy(true);
  ClearEngineEvents();
  DestroyWindow(window->windowHandle());
  EXPECT_TRUE(HasEvent("hook-handled 2")) << EngineEvents();
  EXPECT_EQ(window->windowHandle(), nullptr);
  EXPECT_EQ(window->viewController(), nullptr);
  EXPECT_TRUE(HasEvent("view-controller-destroy root-alive=1")) << EngineEvents();
  MSG quit;
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(EngineWindowTest, TheApplicationEndingTheProgramClosesTheWindowWithItsCode) {
  const ScopedEnvironment exit(L"VELKIN_TEST_ENGINE_EXIT", L"1");
  auto window = OpenWindow();
  window->SetQuitOnDestroy(true);
  ASSERT_TRUE(PumpUntil([&] { return window->windowHandle() == nullptr; })) << EngineEvents();
  EXPECT_EQ(window->ExitCode(), 1);
  EXPECT_EQ(window->viewController(), nullptr);
  EXPECT_TRUE(HasEvent("exit 1")) << EngineEvents();
}

TEST_F(EngineWindowTest, ClosingEndsTheEngineWhileTheWindowExistsAndPostsQuit) {
  auto window = OpenWindow();
  window->SetQuitOnDestroy(true);
  ASSERT_TRUE(PumpUntil([&] { return Visible(*window); }));
  ClearEngineEvents();
  SendMessageW(window->windowHandle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window->windowHandle(), nullptr);
  EXPECT_EQ(window->viewController(), nullptr);
  EXPECT_TRUE(HasEvent("view-controller-destroy root-alive=1")) << EngineEvents();
  EXPECT_TRUE(ClassRegistered());  // the object still exists
  MSG quit;
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 0u);
}

TEST_F(EngineWindowTest, FailingEngineOrViewFailsOpenWithoutShowingAWindow) {
  for (const wchar_t* failure : {L"engine", L"view"}) {
    const ScopedEnvironment fail(L"VELKIN_TEST_ENGINE_FAIL", failure);
    EngineWindow window(EngineProject::FromDataFolder(L"data"));
    EXPECT_FALSE(window.Open(L"velkin", {10, 10}, {1280, 720}));
    PumpPending(200);
    EXPECT_NE(window.windowHandle(), nullptr);
    EXPECT_FALSE(IsWindowVisible(window.windowHandle()));
  }
}

TEST_F(EngineWindowTest, ClassIsUnregisteredOnlyWhenTheLastWindowObjectIsGone) {
  auto first = std::make_unique<Win32Window>();
  auto second = std::make_unique<Win32Window>();
  ASSERT_TRUE(first->Open(L"first", {10, 10}, {300, 200}));
  ASSERT_TRUE(second->Open(L"second", {20, 20}, {300, 200}));
  EXPECT_TRUE(ClassRegistered());

  DestroyWindow(first->windowHandle());
  DestroyWindow(second->windowHandle());
  EXPECT_TRUE(ClassRegistered()) << "native windows gone, objects alive";

  first.reset();
  EXPECT_TRUE(ClassRegistered()) << "one object left";
  second.reset();
  EXPECT_FALSE(ClassRegistered());

  // Objects whose native windows still exist when they go: the class goes with the last one.
  auto third = std::make_unique<Win32Window>();
  ASSERT_TRUE(third->Open(L"third", {10, 10}, {300, 200}));
  EXPECT_TRUE(ClassRegistered());
  third.reset();
  EXPECT_FALSE(ClassRegistered());
}

// The title bar's window attribute calls, through the seam.
std::vector<std::pair<DWORD, BOOL>> g_attributeCalls;
HRESULT WINAPI RecordAttribute(HWND, DWORD attribute, LPCVOID value, DWORD size) {
  g_attributeCalls.emplace_back(attribute,
                                size == sizeof(BOOL) ? *static_cast<const BOOL*>(value) : -1);
  return S_OK;
}

class TitleBarThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetWindowAttributeFunctionForTesting(RecordAttribute);
    g_attributeCalls.clear();
  }
  void TearDown() override { SetWindowAttributeFunctionForTesting(previous_); }

  static constexpr wchar_t kKey[] =
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
  SetWindowAttributeFunction previous_ = nullptr;
};

TEST_F(TitleBarThemeTest, FollowsTheAppModeAtCreationAndOnColourChanges) {
  struct Case {
    std::optional<DWORD> appsUseLightTheme;
    std::vector<std::pair<DWORD, BOOL>> expected;
  };
  const Case cases[] = {
      {0, {{20, TRUE}}},
      {1, {{20, FALSE}}},
      {2, {{20, FALSE}}},
      {std::nullopt, {}},
  };
  for (const Case& c : cases) {
    const ScopedUserRegistryValue mode(kKey, L"AppsUseLightTheme", c.appsUseLightTheme);
    g_attributeCalls.clear();
    Win32Window window;
    ASSERT_TRUE(window.Open(L"themed", {10, 10}, {300, 200}));
    EXPECT_EQ(g_attributeCalls, c.expected);

    g_attributeCalls.clear();
    SendMessageW(window.windowHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    EXPECT_EQ(g_attributeCalls, c.expected);
  }
}

TEST_F(TitleBarThemeTest, FollowsASwitchOfTheAppModeAnnouncedAsASettingChange) {
  // Switching the app mode in Windows' settings arrives as WM_SETTINGCHANGE naming
  // "ImmersiveColorSet"; other setting changes leave the title bar alone.
  std::optional<ScopedUserRegistryValue> mode;
  mode.emplace(kKey, L"AppsUseLightTheme", DWORD{1});
  Win32Window window;
  ASSERT_TRUE(window.Open(L"themed", {10, 10}, {300, 200}));
  mode.reset();
  mode.emplace(kKey, L"AppsUseLightTheme", DWORD{0});
  g_attributeCalls.clear();
  SendMessageW(window.windowHandle(), WM_SETTINGCHANGE, 0,
               reinterpret_cast<LPARAM>(L"Policy"));
  SendMessageW(window.windowHandle(), WM_SETTINGCHANGE, 0, 0);
  EXPECT_TRUE(g_attributeCalls.empty());
  SendMessageW(window.windowHandle(), WM_SETTINGCHANGE, 0,
               reinterpret_cast<LPARAM>(L"ImmersiveColorSet"));
  EXPECT_EQ(g_attributeCalls, (std::vector<std::pair<DWORD, BOOL>>{{20, TRUE}}));
}

TEST_F(TitleBarThemeTest, LeavesTheTitleBarAloneWhenTheValueHasAnotherType) {
  const ScopedUserRegistryValue mode(kKey, L"AppsUseLightTheme", L"0");
  Win32Window window;
  ASSERT_TRUE(window.Open(L"themed", {10, 10}, {300, 200}));
  EXPECT_TRUE(g_attributeCalls.empty());
}

}  // namespace
}  // namespace velkin
