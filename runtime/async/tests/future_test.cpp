#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/async/run_loop.h"

namespace runtime {
namespace {

Future<int> addLater(Future<int> a, Future<int> b) {
  const int x = co_await a;
  const int y = co_await b;
  co_return x + y;
}

Future<void> failAfter(Future<int> first) {
  co_await first;
  throw std::runtime_error("boom");
}

class UnhandledErrors {
 public:
  UnhandledErrors() {
    previous_ = setUnhandledErrorHandler(
        [this](std::exception_ptr error) { texts.push_back(errorText(error)); });
  }
  ~UnhandledErrors() { setUnhandledErrorHandler(std::move(previous_)); }
  std::vector<std::string> texts;

 private:
  UnhandledErrorHandler previous_;
};

TEST(FutureTest, CoroutineResumesOnTheLoopAfterSettlement) {
  RunLoop loop;
  Promise<int> a, b;
  auto sum = addLater(a.future(), b.future());
  a.resolve(2);
  EXPECT_FALSE(sum.isReady()) << "resumption must wait for the loop";
  b.resolve(3);
  EXPECT_EQ(loop.wait(sum), 5);
}

TEST(FutureTest, ErrorsTravelThroughAwaitAndCanBeCaught) {
  RunLoop loop;
  Promise<int> first;
  auto failing = failAfter(first.future());
  first.resolve(1);
  EXPECT_THROW(loop.wait(failing), std::runtime_error);
  EXPECT_EQ(errorText(failing.error()), "boom");
}

TEST(FutureTest, ContinuationsRunAsMicrotasksBeforeTheNextTask) {
  RunLoop loop;
  std::vector<std::string> order;
  Promise<void> done;
  loop.post([&] {
    done.future().whenSettled([&](const Future<void>&) { order.push_back("continuation"); });
    loop.post([&] { order.push_back("next task"); });
    done.resolve();
    order.push_back("resolver");
  });
  loop.runUntilIdle();
  EXPECT_EQ(order, (std::vector<std::string>{"resolver", "continuation", "next task"}));
}

TEST(FutureTest, MicrotaskRunsRightAfterTheCurrentTask) {
  RunLoop loop;
  std::vector<int> order;
  loop.post([&] {
    loop.post([&] { order.push_back(3); });
    loop.postMicrotask([&] { order.push_back(2); });
    order.push_back(1);
  });
  loop.runUntilIdle();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(FutureTest, BackgroundThreadHandsItsResultBackThroughPost) {
  RunLoop loop;
  Promise<std::thread::id> promise;
  std::thread worker(
      [&loop, promise] { loop.post([promise] { promise.resolve(std::this_thread::get_id()); }); });
  auto settledOn = std::this_thread::get_id();
  auto future = promise.future();
  future.whenSettled(
      [&](const Future<std::thread::id>&) { settledOn = std::this_thread::get_id(); });
  const auto resolvedOn = loop.wait(future);
  worker.join();
  EXPECT_EQ(resolvedOn, std::this_thread::get_id());
  EXPECT_EQ(settledOn, std::this_thread::get_id());
}

TEST(FutureTest, UnobservedFailureIsReportedOnceObservedFailureIsNot) {
  RunLoop loop;
  UnhandledErrors errors;
  {
    Promise<int> first;
    (void)failAfter(first.future());  // fire and forget
    first.resolve(1);
    loop.runUntilIdle();
  }
  EXPECT_EQ(errors.texts, std::vector<std::string>{"boom"});

  Promise<int> second;
  auto observed = failAfter(second.future());
  second.resolve(1);
  EXPECT_THROW(loop.wait(observed), std::runtime_error);
  EXPECT_EQ(errors.texts.size(), 1u);
}

TEST(FutureTest, SettlingTwiceIsAProgrammingError) {
  RunLoop loop;
  Promise<int> promise;
  promise.resolve(1);
  EXPECT_THROW(promise.resolve(2), std::logic_error);
}

TEST(FutureTest, AwaitingAnRvalueTakesTheValueWithoutCopying) {
  RunLoop loop;
  Promise<std::string> promise;
  auto take = [](Future<std::string> text) -> Future<std::size_t> {
    std::string taken = co_await std::move(text);
    co_return taken.size();
  };
  auto size = take(promise.future());
  promise.resolve(std::string(1000, 'x'));
  EXPECT_EQ(loop.wait(size), 1000u);
}

TEST(FutureTest, WaitTimesOutOnAFutureThatNeverSettles) {
  RunLoop loop;
  Promise<int> never;
  EXPECT_THROW(loop.wait(never.future(), std::chrono::milliseconds(20)), std::runtime_error);
}

}  // namespace
}  // namespace runtime
