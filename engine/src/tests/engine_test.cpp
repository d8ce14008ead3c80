#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>
#include <QTemporaryDir>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "engine/engine_api.h"
#include "engine/engine_qt.h"
#include "engine/plugin_api.h"
#include "engine/src/tests/engine_test_support.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureGuiApplication();
    recordedEvents().clear();
  }
};

void countCall(void* counter) {
  ++*static_cast<int*>(counter);
}

TEST_F(EngineTest, StartsTheApplicationOnceWithItsArgumentsAndNamesItsEngine) {
  TestProject project(ENGINE_TEST_APP, {"first", "with space", ""});
  VelkinEngine* engine = velkin_engine_create(project.get());
  ASSERT_NE(engine, nullptr);
  EXPECT_TRUE(recordedEvents().empty()) << "the application starts with the view, not before";

  VelkinViewController* controller = velkin_view_controller_create(800, 600, engine);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(velkin_view_controller_engine(controller), engine);
  EXPECT_THAT(recordedEvents(),
              ElementsAre("entry", "argument first", "argument with space", "argument "));
  EXPECT_EQ(velkin_engine_of_application(), engine);

  velkin_view_controller_destroy(controller);
  EXPECT_EQ(velkin_engine_of_application(), nullptr);
}

TEST_F(EngineTest, RelativePathsResolveAgainstTheProgramFolderNotTheWorkingFolder) {
  const QString library = QFileInfo(ENGINE_TEST_APP).absoluteFilePath();
  const QString relative = QDir(QCoreApplication::applicationDirPath()).relativeFilePath(library);
  ASSERT_TRUE(QDir::isRelativePath(relative));

  QTemporaryDir elsewhere;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(elsewhere.path());
  TestProject project(relative.toStdString());
  VelkinEngine* engine = velkin_engine_create(project.get());
  QDir::setCurrent(previous);

  ASSERT_NE(engine, nullptr);
  velkin_engine_destroy(engine);
}

TEST_F(EngineTest, EngineCannotBeCreatedWithoutAUsableApplicationLibrary) {
  TestProject missing("/nonexistent/app.so");
  EXPECT_EQ(velkin_engine_create(missing.get()), nullptr);

  TestProject withoutEntry(ENGINE_TEST_APP_WITHOUT_ENTRY);
  EXPECT_EQ(velkin_engine_create(withoutEntry.get()), nullptr);

  EXPECT_EQ(velkin_engine_create(nullptr), nullptr);
}

TEST_F(EngineTest, AFailedViewDestroysTheEngineItWasGiven) {
  TestProject project;
  VelkinEngine* engine = velkin_engine_create(project.get());
  ASSERT_NE(engine, nullptr);
  int destroyed = 0;
  velkin_registrar_set_destroyed_callback(velkin_engine_plugin_registrar(engine, "probe"),
                                          &countCall, &destroyed);

  EXPECT_EQ(velkin_view_controller_create(0, 600, engine), nullptr);
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(recordedEvents().empty()) << "no application without a view";
}

TEST_F(EngineTest, EndingTheControllerEndsTheApplicationBeforeThePluginsAndTheView) {
  TestProject project;
  VelkinViewController* controller =
      velkin_view_controller_create(640, 480, velkin_engine_create(project.get()));
  ASSERT_NE(controller, nullptr);
  VelkinEngine* engine = velkin_view_controller_engine(controller);
  VelkinPluginRegistrar* registrar = velkin_engine_plugin_registrar(engine, "probe");
  EXPECT_EQ(registrar, velkin_engine_plugin_registrar(engine, "probe")) << "one per name";
  velkin_registrar_set_destroyed_callback(
      registrar, [](void*) { engine_test_record("plugin hears the end"); }, nullptr);

  velkin_view_controller_destroy(controller);
  EXPECT_THAT(recordedEvents(),
              ElementsAre("entry", "app ends with its view", "plugin hears the end"));
}

TEST_F(EngineTest, TheViewIsAQtWindowOfTheRequestedSizeThatPluginsCanReach) {
  TestProject project;
  VelkinViewController* controller =
      velkin_view_controller_create(640, 480, velkin_engine_create(project.get()));
  ASSERT_NE(controller, nullptr);
  VelkinView* view = velkin_view_controller_view(controller);
  QWindow* window = windowOfNativeHandle(velkin_view_native_window(view));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window, viewWindowOf(velkin_view_controller_engine(controller)));
#if defined(_WIN32)
  // In native pixels exactly (Qt's logical size rounds at fractional scales).
  RECT area{};
  GetClientRect(reinterpret_cast<HWND>(window->winId()), &area);
  EXPECT_EQ(area.right, 640);
  EXPECT_EQ(area.bottom, 480);
  // A visible child of its container, which waits hidden until a host adopts it.
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isExposed());
#else
  EXPECT_EQ(window->size() * window->devicePixelRatio(), QSize(640, 480));
  EXPECT_FALSE(window->isVisible());
#endif

  VelkinPluginRegistrar* registrar =
      velkin_engine_plugin_registrar(velkin_view_controller_engine(controller), "probe");
  EXPECT_EQ(velkin_registrar_view(registrar), view);
  velkin_view_controller_destroy(controller);
}

class NextFrameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    controller_ = velkin_view_controller_create(320, 240, velkin_engine_create(project_.get()));
    ASSERT_NE(controller_, nullptr);
    engine_ = velkin_view_controller_engine(controller_);
  }
  void TearDown() override { velkin_view_controller_destroy(controller_); }

  TestProject project_;
  VelkinViewController* controller_ = nullptr;
  VelkinEngine* engine_ = nullptr;
  int frames_ = 0;
};

TEST_F(NextFrameTest, AHiddenViewCompletesAForcedFrameAndTheCallbackFiresOnce) {
  velkin_engine_set_next_frame_callback(engine_, &countCall, &frames_);
  EXPECT_EQ(frames_, 0);
  velkin_view_controller_force_redraw(controller_);
  EXPECT_EQ(frames_, 0) << "never during the call";
  EXPECT_TRUE(processEventsUntil([&] { return frames_ == 1; }));

  velkin_view_controller_force_redraw(controller_);
  processEventsFor(50);
  EXPECT_EQ(frames_, 1) << "the callback is forgotten after it fired";
}

#if !defined(_WIN32)  // on Windows the host shows the view (windows_view_test.cpp)
TEST_F(NextFrameTest, AShownViewCallsBackAfterItsNextPresentedFrame) {
  QQuickWindow* window = viewWindowOf(engine_);
  window->show();
  ASSERT_TRUE(processEventsUntil([&] { return window->isExposed(); }));
  velkin_engine_set_next_frame_callback(engine_, &countCall, &frames_);
  velkin_view_controller_force_redraw(controller_);
  EXPECT_TRUE(processEventsUntil([&] { return frames_ == 1; }));
  processEventsFor(50);
  EXPECT_EQ(frames_, 1);
}
#endif

TEST_F(NextFrameTest, ALaterCallbackReplacesOneThatHasNotFired) {
  int replaced = 0;
  velkin_engine_set_next_frame_callback(engine_, &countCall, &replaced);
  velkin_engine_set_next_frame_callback(engine_, &countCall, &frames_);
  velkin_view_controller_force_redraw(controller_);
  EXPECT_TRUE(processEventsUntil([&] { return frames_ == 1; }));
  EXPECT_EQ(replaced, 0);
}

TEST_F(EngineTest, ACallbackSetBeforeTheViewExistsWaitsForIt) {
  TestProject project;
  VelkinEngine* engine = velkin_engine_create(project.get());
  int frames = 0;
  velkin_engine_set_next_frame_callback(engine, &countCall, &frames);
  VelkinViewController* controller = velkin_view_controller_create(320, 240, engine);
  ASSERT_NE(controller, nullptr);
  velkin_view_controller_force_redraw(controller);
  EXPECT_TRUE(processEventsUntil([&] { return frames == 1; }));
  velkin_view_controller_destroy(controller);
}

TEST_F(EngineTest, TheApplicationsExitCodeReachesTheHostLaterAndOnlyWhileTheEngineRuns) {
  std::vector<int> codes;
  const auto collect = [](int code, void* codes) {
    static_cast<std::vector<int>*>(codes)->push_back(code);
  };
  {
    TestProject project(ENGINE_TEST_APP, {"exit 5"});
    VelkinEngine* engine = velkin_engine_create(project.get());
    velkin_engine_set_exit_callback(engine, collect, &codes);
    VelkinViewController* controller = velkin_view_controller_create(320, 240, engine);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(codes.empty()) << "never during the application's call";
    EXPECT_TRUE(processEventsUntil([&] { return !codes.empty(); }));
    EXPECT_THAT(codes, ElementsAre(5));
    velkin_view_controller_destroy(controller);
  }
  codes.clear();
  {
    // Ended before the request is handed on: the host hears nothing of an engine that is gone.
    TestProject project(ENGINE_TEST_APP, {"exit 6"});
    VelkinEngine* engine = velkin_engine_create(project.get());
    velkin_engine_set_exit_callback(engine, collect, &codes);
    velkin_view_controller_destroy(velkin_view_controller_create(320, 240, engine));
    processEventsFor(50);
    EXPECT_TRUE(codes.empty());
  }
}

TEST_F(EngineTest, NullHandlesDoNothing) {
  velkin_engine_destroy(nullptr);
  velkin_view_controller_destroy(nullptr);
  velkin_view_controller_force_redraw(nullptr);
  velkin_engine_set_next_frame_callback(nullptr, nullptr, nullptr);
  velkin_engine_reload_system_fonts(nullptr);
  velkin_engine_set_exit_callback(nullptr, nullptr, nullptr);
  velkin_engine_exit(nullptr, 1);
  EXPECT_EQ(velkin_view_controller_create(10, 10, nullptr), nullptr);
  EXPECT_EQ(velkin_view_controller_engine(nullptr), nullptr);
  EXPECT_EQ(velkin_view_controller_view(nullptr), nullptr);
  EXPECT_EQ(velkin_view_native_window(nullptr), VelkinNativeWindow{});
  EXPECT_EQ(velkin_engine_plugin_registrar(nullptr, "x"), nullptr);
  EXPECT_EQ(velkin_registrar_view(nullptr), nullptr);
}

}  // namespace
}  // namespace engine::testing
