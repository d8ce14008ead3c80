#include <gtest/gtest.h>

#include <memory>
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

}  // namespace
}  // namespace runtime
