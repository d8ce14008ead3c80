#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "runtime/async/background.h"
#include "runtime/async/run_loop.h"

namespace runtime {
namespace {

using namespace std::chrono_literals;

TEST(BackgroundTest, WorkRunsOffTheLoopAndSettlesOnIt) {
  RunLoop loop;
  const auto loopThread = std::this_thread::get_id();
  std::thread::id workThread;
  auto future = runInBackground([&] {
    workThread = std::this_thread::get_id();
    return std::string("done");
  });
  bool settledOnLoop = false;
  future.whenSettled([&](const Future<std::string>&) {
    settledOnLoop = std::this_thread::get_id() == loopThread;
  });
  EXPECT_EQ(loop.wait(future, 30s), "done");
  loop.runUntilIdle();
  EXPECT_NE(workThread, loopThread);
  EXPECT_TRUE(settledOnLoop);
}

TEST(BackgroundTest, ErrorsAndMoveOnlyResultsTravelBack) {
  RunLoop loop;
  auto failing = runInBackground([]() -> int { throw std::runtime_error("disk full"); });
  EXPECT_THROW(loop.wait(failing, 30s), std::runtime_error);
  EXPECT_EQ(errorText(failing.error()), "disk full");

  auto owned = runInBackground([] { return std::make_unique<int>(7); });
  auto nothing = runInBackground([] {});
  loop.wait(nothing, 30s);
  EXPECT_TRUE(loop.runUntil([&] { return owned.isReady(); }, 30s));
  EXPECT_FALSE(owned.hasError());
}

TEST(BackgroundTest, TheWorkIsDestroyedOnItsOwnThread) {
  RunLoop loop;
  const auto loopThread = std::this_thread::get_id();
  std::thread::id destroyedOn;
  struct Probe {
    std::thread::id* destroyedOn = nullptr;
    ~Probe() {
      if (destroyedOn) *destroyedOn = std::this_thread::get_id();
    }
  };
  auto probe = std::make_shared<Probe>();
  probe->destroyedOn = &destroyedOn;
  auto future = runInBackground([probe = std::move(probe)] { return 1; });
  EXPECT_EQ(loop.wait(future, 30s), 1);
  EXPECT_NE(destroyedOn, std::thread::id());
  EXPECT_NE(destroyedOn, loopThread);
}

// The window closes while a scan or an ending runs: its job ends after the loop is gone.
TEST(BackgroundTest, AJobThatEndsAfterItsLoopIsGoneIsDroppedOnItsThread) {
  std::promise<void> loopGone;
  std::promise<std::thread::id> resultDropped;
  struct Result {
    std::promise<std::thread::id>* dropped = nullptr;
    explicit Result(std::promise<std::thread::id>* dropped) : dropped(dropped) {}
    Result(Result&& other) noexcept : dropped(std::exchange(other.dropped, nullptr)) {}
    ~Result() {
      if (dropped) dropped->set_value(std::this_thread::get_id());
    }
  };
  const auto loopThread = std::this_thread::get_id();
  std::optional<Future<Result>> future;
  {
    RunLoop loop;
    future = runInBackground([gone = loopGone.get_future(), &resultDropped]() mutable {
      gone.wait();
      return Result(&resultDropped);
    });
  }
  // A new loop in the old one's place must not receive the old job's result either.
  RunLoop next;
  loopGone.set_value();
  auto dropped = resultDropped.get_future();
  ASSERT_EQ(dropped.wait_for(30s), std::future_status::ready);
  EXPECT_NE(dropped.get(), loopThread);
  next.runUntilIdle();
  EXPECT_FALSE(future->isReady());
}

TEST(BackgroundTest, APostBoxDropsWhatArrivesAfterItsLoopClosed) {
  std::shared_ptr<LoopPostBox> box;
  int ran = 0;
  {
    RunLoop loop;
    box = loop.postBox();
    EXPECT_TRUE(box->post([&] { ++ran; }));
    loop.runUntilIdle();
  }
  auto held = std::make_shared<int>(0);
  EXPECT_FALSE(box->post([&ran, held] { ++ran; }));
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(held.use_count(), 1);  // the dropped task let go of what it held
}

}  // namespace
}  // namespace runtime
