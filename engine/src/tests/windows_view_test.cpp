// The engine on Windows: its view embedded in a host's top-level window, and the app mode.
#include <windows.h>

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/engine_api.h"
#include "engine/engine_qt.h"
#include "engine/src/tests/engine_test_support.h"
#include "engine/src/windows_app_mode.h"

namespace engine::testing {
namespace {

struct WindowDestroyer {
  void operator()(HWND window) const { DestroyWindow(window); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

struct ControllerDestroyer {
  void operator()(VelkinViewController* controller) const {
    velkin_view_controller_destroy(controller);
  }
};
using UniqueController = std::unique_ptr<VelkinViewController, ControllerDestroyer>;

// A top-level window as a host makes one: hidden at first, the view adopted as its child.
UniqueWindow makeHostWindow(int width, int height) {
  static const bool kRegistered = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"EngineTestHost";
    return RegisterClassW(&windowClass) != 0;
  }();
  EXPECT_TRUE(kRegistered);
  return UniqueWindow(CreateWindowExW(0, L"EngineTestHost", L"host", WS_OVERLAPPEDWINDOW, 50, 50,
                                      width, height, nullptr, nullptr, GetModuleHandleW(nullptr),
                                      nullptr));
}

RECT clientArea(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  return area;
}

class WindowsViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureGuiApplication();
    controller_.reset(
        velkin_view_controller_create(400, 300, velkin_engine_create(project_.get())));
    ASSERT_NE(controller_, nullptr);
    engine_ = velkin_view_controller_engine(controller_.get());
    container_ = velkin_view_native_window(velkin_view_controller_view(controller_.get()));
    view_ = viewWindowOf(engine_);
    ASSERT_NE(view_, nullptr);
  }

  // What a host does: SetParent, fill the client area, show.
  void adopt(HWND host) {
    SetParent(container_, host);
    const RECT area = clientArea(host);
    MoveWindow(container_, 0, 0, area.right, area.bottom, TRUE);
  }

  TestProject project_;
  UniqueController controller_;
  VelkinEngine* engine_ = nullptr;
  HWND container_ = nullptr;
  QQuickWindow* view_ = nullptr;
};

TEST_F(WindowsViewTest, QtKnowsTheViewIsAChildOfTheWindowTheHostAdopts) {
  const HWND viewWindow = reinterpret_cast<HWND>(view_->winId());
  ASSERT_NE(view_->parent(), nullptr);
  EXPECT_EQ(reinterpret_cast<HWND>(view_->parent()->winId()), container_);
  EXPECT_EQ(windowOfNativeHandle(container_), view_);
  EXPECT_EQ(GetParent(viewWindow), container_);
  EXPECT_TRUE(GetWindowLongPtrW(viewWindow, GWL_STYLE) & WS_CHILD);
  EXPECT_TRUE(GetWindowLongPtrW(container_, GWL_STYLE) & WS_CHILD) << "adoptable by SetParent";

  const UniqueWindow host = makeHostWindow(640, 480);
  adopt(host.get());
  EXPECT_EQ(GetAncestor(viewWindow, GA_ROOT), host.get());
  EXPECT_FALSE(view_->isExposed()) << "the host is still hidden";
}

TEST_F(WindowsViewTest, TheAdoptedViewIsExposedAndDrawnOnceTheHostIsShown) {
  const UniqueWindow host = makeHostWindow(640, 480);
  adopt(host.get());
  int frames = 0;
  velkin_engine_set_next_frame_callback(
      engine_, [](void* frames) { ++*static_cast<int*>(frames); }, &frames);
  ShowWindow(host.get(), SW_SHOWNORMAL);
  velkin_view_controller_force_redraw(controller_.get());
  EXPECT_TRUE(processEventsUntil([&] { return view_->isExposed() && frames > 0; }));
  EXPECT_TRUE(IsWindowVisible(reinterpret_cast<HWND>(view_->winId())));
}

TEST_F(WindowsViewTest, TheViewFillsTheContainerAtEverySizeAndTakesItsFocus) {
  const UniqueWindow host = makeHostWindow(640, 480);
  adopt(host.get());
  ShowWindow(host.get(), SW_SHOWNORMAL);
  const HWND viewWindow = reinterpret_cast<HWND>(view_->winId());
  for (const SIZE size : {SIZE{500, 350}, SIZE{900, 700}, SIZE{320, 200}}) {
    MoveWindow(container_, 0, 0, size.cx, size.cy, TRUE);
    const RECT area = clientArea(viewWindow);
    EXPECT_EQ(area.right, size.cx);
    EXPECT_EQ(area.bottom, size.cy);
    // Qt's own idea of the size follows, to a pixel at fractional scales.
    EXPECT_TRUE(processEventsUntil([&] {
      const QSize physical = view_->size() * view_->devicePixelRatio();
      return std::abs(physical.width() - size.cx) <= 1 &&
             std::abs(physical.height() - size.cy) <= 1;
    }));
  }
  SetFocus(container_);
  EXPECT_EQ(GetFocus(), viewWindow);
}

// The user's app mode in the registry, put back as it was when the test ends.
class AppModeValue {
 public:
  AppModeValue() : saved_(WindowsAppMode::readAppsUseLightTheme()) {}
  ~AppModeValue() {
    if (saved_) {
      set(*saved_);
    } else {
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"AppsUseLightTheme");
    }
  }
  static void set(DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"AppsUseLightTheme", REG_DWORD, &value,
                    sizeof(value));
  }

 private:
  static constexpr const wchar_t* kKey =
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
  std::optional<DWORD> saved_;
};

LRESULT offer(VelkinViewController* controller, HWND window, UINT message, const wchar_t* text,
              bool* handled) {
  LRESULT result = 0;
  *handled = velkin_view_controller_handle_window_message(
                 controller, window, message, 0, reinterpret_cast<LPARAM>(text), &result) != 0;
  return result;
}

TEST(WindowsAppModeTest, OnlyTheValueZeroMeansDark) {
  EXPECT_TRUE(WindowsAppMode::isDarkAppMode(DWORD{0}));
  EXPECT_FALSE(WindowsAppMode::isDarkAppMode(DWORD{1}));
  EXPECT_FALSE(WindowsAppMode::isDarkAppMode(DWORD{2}));
  EXPECT_FALSE(WindowsAppMode::isDarkAppMode(std::nullopt));
}

TEST_F(WindowsViewTest, TheDesktopFollowsTheAppModeWhenWindowsAnnouncesIt) {
  const AppModeValue restore;
  AppModeValue::set(0);
  // A new engine reads the value it starts with.
  TestProject project;
  const UniqueController controller(
      velkin_view_controller_create(200, 200, velkin_engine_create(project.get())));
  ASSERT_NE(controller, nullptr);
  VelkinEngine* engine = velkin_view_controller_engine(controller.get());
  EXPECT_TRUE(desktopPrefersDark(engine));

  QObject context;
  std::vector<bool> changes;
  onDesktopAppearanceChanged(engine, &context, [&](bool dark) { changes.push_back(dark); });
  const UniqueWindow host = makeHostWindow(300, 300);

  AppModeValue::set(1);
  bool handled = true;
  offer(controller.get(), host.get(), WM_SETTINGCHANGE, L"Policy", &handled);
  EXPECT_TRUE(desktopPrefersDark(engine)) << "another setting: not read again";
  offer(controller.get(), host.get(), WM_SETTINGCHANGE, L"ImmersiveColorSet", &handled);
  EXPECT_FALSE(handled) << "heard, not claimed: the host themes its title bar from it too";
  EXPECT_FALSE(desktopPrefersDark(engine));
  EXPECT_EQ(changes, std::vector<bool>{false});

  AppModeValue::set(0);
  offer(controller.get(), host.get(), WM_SETTINGCHANGE, L"ImmersiveColorSet", &handled);
  EXPECT_TRUE(desktopPrefersDark(engine));
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine::testing
