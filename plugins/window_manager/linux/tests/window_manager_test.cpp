#include "plugins/window_manager/linux/window_manager.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QThread>
#include <memory>

#include "plugins/window_manager/window_manager_channel.h"

namespace velkin::window_manager {
namespace {

using Json = nlohmann::ordered_json;

bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return done();
}

const Json kAppOptions = {{"size", {{"width", 1100}, {"height", 760}}},
                          {"center", true},
                          {"minimumSize", {{"width", 680}, {"height", 480}}},
                          {"backgroundColor", {{"a", 0}, {"r", 0}, {"g", 0}, {"b", 0}}},
                          {"skipTaskbar", false},
                          {"title", "Velkin"},
                          {"titleBarStyle", "normal"}};

// A hidden top-level window holding a child "view", as the host makes them.
class WindowManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    top_ = std::make_unique<QWindow>();
    top_->setTitle("velkin");
    top_->setGeometry(10, 10, 1280, 720);
    view_ = std::make_unique<QWindow>(top_.get());
    manager_ = std::make_unique<WindowManager>([this] { return view_.get(); });
    QCursor::setPos(QGuiApplication::screens().at(0)->geometry().center());
  }

  std::unique_ptr<QWindow> top_;
  std::unique_ptr<QWindow> view_;  // ends before its parent
  std::unique_ptr<WindowManager> manager_;
};

TEST_F(WindowManagerTest, ReadyToShowAppliesTheOptionsToTheHiddenWindow) {
  EXPECT_EQ(runMethod(kInitialize, nullptr, *manager_), Outcome::done);
  EXPECT_EQ(runMethod(kWaitUntilReadyToShow, kAppOptions, *manager_), Outcome::done);
  EXPECT_FALSE(top_->isVisible());
  EXPECT_EQ(top_->title(), "Velkin");
  EXPECT_EQ(top_->frameGeometry().size(), QSize(1100, 760));
  const QRect work = QGuiApplication::screens().at(0)->availableGeometry();
  EXPECT_EQ(top_->frameGeometry().center(), work.center());
  EXPECT_FALSE(top_->flags() & Qt::Tool);
  EXPECT_FALSE(top_->flags() & Qt::FramelessWindowHint);
}

TEST_F(WindowManagerTest, CentresOnTheDisplayUnderThePointer) {
  const auto screens = QGuiApplication::screens();
  ASSERT_GE(screens.size(), 2) << "the test program configures two displays";
  QCursor::setPos(screens.at(1)->geometry().topLeft() + QPoint(5, 5));
  runMethod(kWaitUntilReadyToShow, kAppOptions, *manager_);
  EXPECT_EQ(top_->frameGeometry().center(), screens.at(1)->availableGeometry().center());
}

// A display smaller than even the minimum: the window and its minimum are the work area's size,
// on it as a whole.
TEST_F(WindowManagerTest, OnADisplayTooSmallTheWindowFitsItsWorkArea) {
  const auto screens = QGuiApplication::screens();
  ASSERT_GE(screens.size(), 3) << "the test program configures a small display";
  QCursor::setPos(screens.at(2)->geometry().center());
  runMethod(kWaitUntilReadyToShow, kAppOptions, *manager_);
  const QRect work = screens.at(2)->availableGeometry();
  EXPECT_EQ(top_->frameGeometry(), work);
  EXPECT_EQ(top_->minimumSize(), work.size());
}

TEST_F(WindowManagerTest, AMaximisedOrMinimisedWindowIsFirstBroughtBackToNormal) {
  for (const auto state : {Qt::WindowMaximized, Qt::WindowMinimized, Qt::WindowFullScreen}) {
    top_->setWindowStates(state);
    runMethod(kWaitUntilReadyToShow, kAppOptions, *manager_);
    EXPECT_EQ(top_->windowStates(), Qt::WindowNoState) << state;
    EXPECT_FALSE(top_->isVisible());
  }
}

TEST_F(WindowManagerTest, TheMinimumCountsTheFrameOnceTheWindowIsShown) {
  runMethod(kWaitUntilReadyToShow, kAppOptions, *manager_);
  runMethod(kShow, nullptr, *manager_);
  ASSERT_TRUE(processEventsUntil([&] { return top_->isExposed(); }));
  const QMargins margins = top_->frameMargins();
  EXPECT_TRUE(processEventsUntil([&] {
    return top_->minimumSize() +
               QSize(margins.left() + margins.right(), margins.top() + margins.bottom()) ==
           QSize(680, 480);
  }));
  top_->resize(300, 200);
  EXPECT_TRUE(processEventsUntil([&] { return top_->frameGeometry().size() == QSize(680, 480); }));
}

TEST_F(WindowManagerTest, ShowRestoresAMinimisedWindowAndFocusReachesTheView) {
  top_->setWindowStates(Qt::WindowMinimized);
  runMethod(kShow, nullptr, *manager_);
  EXPECT_TRUE(top_->isVisible());
  EXPECT_FALSE(top_->windowStates() & Qt::WindowMinimized);
  view_->show();
  runMethod(kFocus, nullptr, *manager_);
  EXPECT_TRUE(processEventsUntil([&] { return QGuiApplication::focusWindow() == view_.get(); }));
}

TEST_F(WindowManagerTest, OtherOptionsChangeFlagsAndTitleBar) {
  runMethod(kWaitUntilReadyToShow, Json{{"skipTaskbar", true}, {"titleBarStyle", "hidden"}},
            *manager_);
  EXPECT_TRUE(top_->flags() & Qt::Tool);
  EXPECT_TRUE(top_->flags() & Qt::FramelessWindowHint);
  runMethod(kWaitUntilReadyToShow, Json{{"skipTaskbar", false}, {"titleBarStyle", "normal"}},
            *manager_);
  EXPECT_FALSE(top_->flags() & Qt::Tool);
  EXPECT_FALSE(top_->flags() & Qt::FramelessWindowHint);
}

TEST_F(WindowManagerTest, BadArgumentsChangeNothing) {
  const QRect before = top_->geometry();
  const Json bad[] = {
      Json::array(),
      Json{{"title", "Velkin"}, {"size", {{"width", -1}, {"height", 10}}}},
      Json{{"title", "Velkin"}, {"size", {{"width", "wide"}, {"height", 10}}}},
      Json{{"title", "Velkin"}, {"center", 1}},
      Json{{"title", "Velkin"}, {"titleBarStyle", "fancy"}},
      Json{{"title", 7}},
      Json{{"title", "Velkin"}, {"backgroundColor", {{"a", 256}, {"r", 0}, {"g", 0}, {"b", 0}}}},
  };
  for (const auto& arguments : bad) {
    EXPECT_THROW(runMethod(kWaitUntilReadyToShow, arguments, *manager_), InvalidArguments)
        << arguments.dump();
  }
  EXPECT_EQ(top_->geometry(), before);
  EXPECT_EQ(top_->title(), "velkin");
}

TEST(WindowManagerWithoutWindowTest, FailsWithoutAWindowAndLeavesUnknownMethods) {
  WindowManager manager([] { return nullptr; });
  EXPECT_THROW(runMethod(kShow, nullptr, manager), NoWindow);
  EXPECT_EQ(runMethod("maximize", nullptr, manager), Outcome::notImplemented);
}

}  // namespace
}  // namespace velkin::window_manager

// Two displays side by side, so the tests can put the pointer on either, and a small one.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryFile config;
  config.open();
  config.write(R"({"screens": [
      {"name": "left", "x": 0, "y": 0, "width": 1920, "height": 1080},
      {"name": "right", "x": 1920, "y": 0, "width": 1280, "height": 1024},
      {"name": "small", "x": 3200, "y": 0, "width": 640, "height": 400}]})");
  config.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
