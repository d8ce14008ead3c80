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

using testing::clearEngineEvents;
using testing::engineEvents;
using testing::hasEvent;
using testing::pumpPending;
using testing::pumpUntil;
using testing::ScopedEnvironment;
using testing::ScopedUserRegistryValue;

bool classRegistered() {
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  return GetClassInfoExW(GetModuleHandleW(nullptr), kWindowClassName, &info) != 0;
}

bool childFillsClientArea(HWND window, HWND child) {
  RECT client{};
  GetClientRect(window, &client);
  RECT childRect{};
  GetWindowRect(child, &childRect);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&childRect), 2);
  return EqualRect(&client, &childRect) != 0;
}

class EngineWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { clearEngineEvents(); }

  std::unique_ptr<EngineWindow> openWindow() {
    auto window = std::make_unique<EngineWindow>(EngineProject::fromDataFolder(L"data"));
    EXPECT_TRUE(window->open(L"velkin", {10, 10}, {1280, 720}));
    return window;
  }

  static bool visible(const EngineWindow& window) {
    return IsWindowVisible(window.windowHandle()) != 0;
  }
};

TEST_F(EngineWindowTest, StartsHiddenAndIsShownNormallyAtTheFirstFrame) {
  auto window = openWindow();
  const HWND handle = window->windowHandle();
  ASSERT_NE(handle, nullptr);
  EXPECT_FALSE(visible(*window));

  RECT bounds{};
  GetWindowRect(handle, &bounds);
  EXPECT_EQ(bounds.left, 10);
  EXPECT_EQ(bounds.top, 10);
  EXPECT_EQ(bounds.right - bounds.left, 1280);
  EXPECT_EQ(bounds.bottom - bounds.top, 720);

  ASSERT_TRUE(pumpUntil([&] { return visible(*window); }));
  EXPECT_TRUE(hasEvent("frame visible=0 rect=10,10,1280,720")) << engineEvents();
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(handle, &placement);
  EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
  EXPECT_FALSE(IsIconic(handle));
  EXPECT_FALSE(IsZoomed(handle));
}

TEST_F(EngineWindowTest, SetsUpEngineViewAndPluginsInOrder) {
  auto window = openWindow();
  const std::string events = engineEvents();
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
  EXPECT_TRUE(childFillsClientArea(window->windowHandle(), child));
  EXPECT_EQ(GetFocus(), child);
}

TEST_F(EngineWindowTest, ChildFillsTheClientAreaAfterEverySizeChange) {
  auto window = openWindow();
  const HWND handle = window->windowHandle();
  const SIZE sizes[] = {{400, 300}, {1500, 1000}, {120, 90}, {900, 700}};
  for (const SIZE& size : sizes) {
    SetWindowPos(handle, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(childFillsClientArea(handle, window->childContent())) << size.cx << "x" << size.cy;
  }
  ShowWindow(handle, SW_MAXIMIZE);
  EXPECT_TRUE(childFillsClientArea(handle, window->childContent()));
  ShowWindow(handle, SW_RESTORE);
  EXPECT_TRUE(childFillsClientArea(handle, window->childContent()));
}

TEST_F(EngineWindowTest, AppliesTheSuggestedRectangleOfADpiChange) {
  auto window = openWindow();
  const HWND handle = window->windowHandle();
  RECT suggested{200, 150, 200 + 1600, 150 + 900};
  SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
  RECT bounds{};
  GetWindowRect(handle, &bounds);
  EXPECT_TRUE(EqualRect(&bounds, &suggested));
  EXPECT_TRUE(childFillsClientArea(handle, window->childContent()));
}

TEST_F(EngineWindowTest, ActivationFocusesTheChild) {
  auto window = openWindow();
  ASSERT_TRUE(pumpUntil([&] { return visible(*window); }));
  SetFocus(window->windowHandle());
  ASSERT_NE(GetFocus(), window->childContent());
  SendMessageW(window->windowHandle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(GetFocus(), window->childContent());
}

TEST_F(EngineWindowTest, FontChangesReachTheEngine) {
  auto window = openWindow();
  clearEngineEvents();
  SendMessageW(window->windowHandle(), WM_FONTCHANGE, 0, 0);
  EXPECT_EQ(engineEvents(), "font-reload\n");
}

TEST_F(EngineWindowTest, MessagesTheEngineHandlesNeverReachTheWindow) {
  // WM_CLOSE: default handling would destroy the window.
  const ScopedEnvironment handle(L"VELKIN_TEST_ENGINE_HANDLE", L"16");
  auto window = openWindow();
  SendMessageW(window->windowHandle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(hasEvent("hook-handled 16"));
  EXPECT_TRUE(IsWindow(window->windowHandle()));
}

TEST_F(EngineWindowTest, AWindowDestroyedStillEndsTheEngineAndTheLoopWhenTheEngineClaimsIt) {
  // Whatever the engine answers to WM_DESTROY, the window is gone: without the window's own
  // handling, the engine would outlive it and no quit message would end the loop.
  const ScopedEnvironment handle(L"VELKIN_TEST_ENGINE_HANDLE", L"2");
  auto window = openWindow();
  window->setQuitOnDestroy(true);
  clearEngineEvents();
  DestroyWindow(window->windowHandle());
  EXPECT_TRUE(hasEvent("hook-handled 2")) << engineEvents();
  EXPECT_EQ(window->windowHandle(), nullptr);
  EXPECT_EQ(window->viewController(), nullptr);
  EXPECT_TRUE(hasEvent("view-controller-destroy root-alive=1")) << engineEvents();
  MSG quit;
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(EngineWindowTest, TheApplicationEndingTheProgramClosesTheWindowWithItsCode) {
  const ScopedEnvironment exit(L"VELKIN_TEST_ENGINE_EXIT", L"1");
  auto window = openWindow();
  window->setQuitOnDestroy(true);
  ASSERT_TRUE(pumpUntil([&] { return window->windowHandle() == nullptr; })) << engineEvents();
  EXPECT_EQ(window->exitCode(), 1);
  EXPECT_EQ(window->viewController(), nullptr);
  EXPECT_TRUE(hasEvent("exit 1")) << engineEvents();
}

TEST_F(EngineWindowTest, ClosingEndsTheEngineWhileTheWindowExistsAndPostsQuit) {
  auto window = openWindow();
  window->setQuitOnDestroy(true);
  ASSERT_TRUE(pumpUntil([&] { return visible(*window); }));
  clearEngineEvents();
  SendMessageW(window->windowHandle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window->windowHandle(), nullptr);
  EXPECT_EQ(window->viewController(), nullptr);
  EXPECT_TRUE(hasEvent("view-controller-destroy root-alive=1")) << engineEvents();
  EXPECT_TRUE(classRegistered());  // the object still exists
  MSG quit;
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 0u);
}

TEST_F(EngineWindowTest, FailingEngineOrViewFailsOpenWithoutShowingAWindow) {
  for (const wchar_t* failure : {L"engine", L"view"}) {
    const ScopedEnvironment fail(L"VELKIN_TEST_ENGINE_FAIL", failure);
    EngineWindow window(EngineProject::fromDataFolder(L"data"));
    EXPECT_FALSE(window.open(L"velkin", {10, 10}, {1280, 720}));
    pumpPending(200);
    EXPECT_NE(window.windowHandle(), nullptr);
    EXPECT_FALSE(IsWindowVisible(window.windowHandle()));
  }
}

TEST_F(EngineWindowTest, ClassIsUnregisteredOnlyWhenTheLastWindowObjectIsGone) {
  auto first = std::make_unique<Win32Window>();
  auto second = std::make_unique<Win32Window>();
  ASSERT_TRUE(first->open(L"first", {10, 10}, {300, 200}));
  ASSERT_TRUE(second->open(L"second", {20, 20}, {300, 200}));
  EXPECT_TRUE(classRegistered());

  DestroyWindow(first->windowHandle());
  DestroyWindow(second->windowHandle());
  EXPECT_TRUE(classRegistered()) << "native windows gone, objects alive";

  first.reset();
  EXPECT_TRUE(classRegistered()) << "one object left";
  second.reset();
  EXPECT_FALSE(classRegistered());

  // Objects whose native windows still exist when they go: the class goes with the last one.
  auto third = std::make_unique<Win32Window>();
  ASSERT_TRUE(third->open(L"third", {10, 10}, {300, 200}));
  EXPECT_TRUE(classRegistered());
  third.reset();
  EXPECT_FALSE(classRegistered());
}

// The title bar's window attribute calls, through the seam.
std::vector<std::pair<DWORD, BOOL>> g_attributeCalls;
HRESULT WINAPI recordAttribute(HWND, DWORD attribute, LPCVOID value, DWORD size) {
  g_attributeCalls.emplace_back(attribute,
                                size == sizeof(BOOL) ? *static_cast<const BOOL*>(value) : -1);
  return S_OK;
}

class TitleBarThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = setWindowAttributeFunctionForTesting(recordAttribute);
    g_attributeCalls.clear();
  }
  void TearDown() override { setWindowAttributeFunctionForTesting(previous_); }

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
    ASSERT_TRUE(window.open(L"themed", {10, 10}, {300, 200}));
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
  ASSERT_TRUE(window.open(L"themed", {10, 10}, {300, 200}));
  mode.reset();
  mode.emplace(kKey, L"AppsUseLightTheme", DWORD{0});
  g_attributeCalls.clear();
  SendMessageW(window.windowHandle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Policy"));
  SendMessageW(window.windowHandle(), WM_SETTINGCHANGE, 0, 0);
  EXPECT_TRUE(g_attributeCalls.empty());
  SendMessageW(window.windowHandle(), WM_SETTINGCHANGE, 0,
               reinterpret_cast<LPARAM>(L"ImmersiveColorSet"));
  EXPECT_EQ(g_attributeCalls, (std::vector<std::pair<DWORD, BOOL>>{{20, TRUE}}));
}

TEST_F(TitleBarThemeTest, LeavesTheTitleBarAloneWhenTheValueHasAnotherType) {
  const ScopedUserRegistryValue mode(kKey, L"AppsUseLightTheme", L"0");
  Win32Window window;
  ASSERT_TRUE(window.open(L"themed", {10, 10}, {300, 200}));
  EXPECT_TRUE(g_attributeCalls.empty());
}

}  // namespace
}  // namespace velkin
