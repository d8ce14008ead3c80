#include "product/src/di/port_check_controller.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>

#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

// Answers each question when the test says so, with a free port or a failure.
class HeldSource : public PortFactsSource {
 public:
  mutable std::deque<runtime::Promise<PortFacts>> answers;
  mutable std::vector<PortQuestion> questions;

  runtime::Future<PortFacts> facts(PortQuestion question) const override {
    questions.push_back(question);
    answers.emplace_back();
    return answers.back().future();
  }
  runtime::Future<HttpServiceFacts> httpService() const override {
    return runtime::makeReadyFuture(HttpServiceFacts{});
  }

  void answer(std::size_t i) const {
    PortFacts facts{.port = questions[i].port};
    facts.families.push_back({PortProtocol::tcp, AddressFamily::ipv4, {}, {}, {}});
    answers[i].resolve(std::move(facts));
  }
};

class PortCheckControllerTest : public ::testing::Test {
 protected:
  runtime::RunLoop loop;
  std::shared_ptr<HeldSource> source = std::make_shared<HeldSource>();
  runtime::ProviderContainer container{
      {portFactsSourceProvider.overrideWithValue(std::shared_ptr<const PortFactsSource>(source))}};

  std::shared_ptr<const PortCheckState> state() { return container.read(portCheckProvider); }
};

TEST_F(PortCheckControllerTest, ACheckRunsThenSaysWhatItFound) {
  EXPECT_FALSE(state()->port);
  runtime::Future<void> done = container.notifier(portCheckProvider).check(50000, {});
  EXPECT_EQ(state()->port, 50000);
  EXPECT_TRUE(state()->checking);
  EXPECT_FALSE(state()->report);
  ASSERT_EQ(source->questions.size(), 1u);
  EXPECT_EQ(source->questions[0].port, 50000);
  source->answer(0);
  loop.wait(done);
  EXPECT_FALSE(state()->checking);
  ASSERT_TRUE(state()->report);
  EXPECT_EQ(state()->report->port, 50000);
  EXPECT_TRUE(state()->report->free());
}

TEST_F(PortCheckControllerTest, OnlyTheLatestCheckCounts) {
  runtime::Future<void> first = container.notifier(portCheckProvider).check(5000, {});
  runtime::Future<void> second = container.notifier(portCheckProvider).check(50000, {});
  source->answer(1);
  loop.wait(second);
  source->answer(0);  // the first ends last
  loop.wait(first);
  EXPECT_EQ(state()->port, 50000);
  EXPECT_EQ(state()->report->port, 50000);

  runtime::Future<void> third = container.notifier(portCheckProvider).check(8080, {});
  container.notifier(portCheckProvider).clear();
  EXPECT_FALSE(state()->port);
  source->answer(2);
  loop.wait(third);
  EXPECT_FALSE(state()->port) << "a check that was cleared shows nothing";
}

TEST_F(PortCheckControllerTest, ACheckThatFailsSaysWhy) {
  runtime::Future<void> done = container.notifier(portCheckProvider).check(50000, {});
  source->answers[0].reject(std::make_exception_ptr(std::runtime_error("no thread")));
  loop.wait(done);
  EXPECT_FALSE(state()->checking);
  EXPECT_FALSE(state()->report);
  EXPECT_EQ(state()->error, "no thread");
}

}  // namespace
}  // namespace velkin
