#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app_side/qt_event_loop.h"
#include "engine/src/tests/engine_test_support.h"
#include "runtime/async/background.h"
#include "runtime/async/future.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class QtEventLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureGuiApplication(); }
  QtEventLoop loop_;
  std::vector<std::string> order_;
};

TEST_F(QtEventLoopTest, IsTheCurrentLoopOfTheThreadThatMadeIt) {
  EXPECT_EQ(&runtime::EventLoop::current(), &loop_);
}

TEST_F(QtEventLoopTest, TasksRunInOrderEachFollowedByItsMicrotasks) {
  loop_.post([&] {
    order_.push_back("task 1");
    loop_.postMicrotask([&] {
      order_.push_back("micro 1a");
      loop_.postMicrotask([&] { order_.push_back("micro 1b"); });
    });
  });
  loop_.post([&] { order_.push_back("task 2"); });
  processEventsUntil([&] { return order_.size() == 4; });
  EXPECT_THAT(order_, ElementsAre("task 1", "micro 1a", "micro 1b", "task 2"));
}

TEST_F(QtEventLoopTest, AMicrotaskQueuedOutsideATaskRunsBeforeTheNextTask) {
  loop_.post([&] { order_.push_back("task"); });
  // As from a Qt signal handler: no task is running.
  loop_.postMicrotask([&] { order_.push_back("micro"); });
  processEventsUntil([&] { return order_.size() == 2; });
  EXPECT_THAT(order_, ElementsAre("micro", "task"));
}

TEST_F(QtEventLoopTest, TasksPostedFromAnotherThreadRunOnTheLoopThread) {
  const auto loopThread = QThread::currentThread();
  std::vector<bool> onLoopThread;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      loop_.post([&, i] {
        onLoopThread.push_back(QThread::currentThread() == loopThread);
        order_.push_back(std::to_string(i));
      });
    }
  });
  worker.join();
  processEventsUntil([&] { return order_.size() == 3; });
  EXPECT_THAT(order_, ElementsAre("0", "1", "2"));
  EXPECT_THAT(onLoopThread, ElementsAre(true, true, true));
}

TEST_F(QtEventLoopTest, AFailingTaskIsReportedAndTheLoopGoesOn) {
  std::vector<std::string> reported;
  auto previous = runtime::setUnhandledErrorHandler(
      [&](std::exception_ptr error) { reported.push_back(runtime::errorText(error)); });
  loop_.post([] { throw std::runtime_error("task broke"); });
  loop_.postMicrotask([] { throw std::runtime_error("microtask broke"); });
  loop_.post([&] { order_.push_back("after"); });
  processEventsUntil([&] { return !order_.empty(); });
  runtime::setUnhandledErrorHandler(std::move(previous));
  EXPECT_THAT(reported, ElementsAre("microtask broke", "task broke"));
  EXPECT_THAT(order_, ElementsAre("after"));
}

TEST_F(QtEventLoopTest, AFutureSettledFromAQtTimerResumesItsCoroutine) {
  runtime::Promise<int> promise;
  auto waiter = [&]() -> runtime::Future<int> { co_return 1 + co_await promise.future(); };
  auto result = waiter();
  QTimer::singleShot(5, [&] { promise.resolve(41); });
  processEventsUntil([&] { return result.isReady(); });
  ASSERT_TRUE(result.isReady());
  EXPECT_EQ(result.value(), 42);
}

TEST(QtEventLoopEndTest, TasksStillQueuedWhenTheLoopEndsAreDropped) {
  ensureGuiApplication();
  bool ran = false;
  {
    QtEventLoop loop;
    loop.post([&] { ran = true; });
  }
  processEventsFor(20);
  EXPECT_FALSE(ran);
}

// The window closes during a scan: the scan's thread ends after the loop is gone.
TEST(QtEventLoopEndTest, BackgroundWorkThatEndsAfterTheLoopIsDropped) {
  ensureGuiApplication();
  std::promise<void> loopGone;
  std::atomic<bool> workEnded = false;
  std::optional<runtime::Future<int>> future;
  {
    QtEventLoop loop;
    future = runtime::runInBackground([gone = loopGone.get_future(), &workEnded]() mutable {
      gone.wait();
      workEnded = true;
      return 1;
    });
  }
  QtEventLoop next;
  loopGone.set_value();
  processEventsUntil([&] { return workEnded.load(); });
  processEventsFor(50);
  EXPECT_TRUE(workEnded);
  EXPECT_FALSE(future->isReady());
}

}  // namespace
}  // namespace engine::testing
