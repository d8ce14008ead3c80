#include "product/src/logic/host_names/host_names.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

// Answers only when the test says so, and keeps what was asked.
class FakeLookup final : public ReverseLookup {
 public:
  mutable std::vector<std::string> asked;
  mutable std::map<std::string, runtime::Promise<std::optional<std::string>>> answers;

  runtime::Future<std::optional<std::string>> nameOf(std::string address) const override {
    asked.push_back(address);
    return answers[address].future();
  }
  void answer(const std::string& address, std::optional<std::string> name) {
    answers.at(address).resolve(std::move(name));
  }
};

class HostNamesTest : public ::testing::Test {
 protected:
  // A lookup still waiting keeps its callback alive: every one ends with the test.
  void TearDown() override {
    for (auto& [address, promise] : lookup->answers) {
      if (!promise.isSettled()) promise.resolve(std::nullopt);
    }
    loop.runUntilIdle();
  }

  HostNames::Limits limits() {
    HostNames::Limits limits;
    limits.atOnce = 2;
    limits.waiting = 3;
    limits.remembered = 8;
    return limits;
  }
  std::unique_ptr<HostNames> makeNames() {
    return std::make_unique<HostNames>(lookup, limits(), [this] { return now; });
  }

  runtime::RunLoop loop;
  std::shared_ptr<FakeLookup> lookup = std::make_shared<FakeLookup>();
  HostNames::Clock::time_point now{};
};

TEST_F(HostNamesTest, LoopbackIsLocalhostAndAnUnspecifiedAddressHasNoNameWithoutAsking) {
  auto names = makeNames();
  for (const char* address : {"127.0.0.1", "127.1.2.3", "::1", "::ffff:127.0.0.1"}) {
    EXPECT_EQ(names->nameOf(address), "localhost") << address;
  }
  for (const char* address : {"0.0.0.0", "::", "*", ""}) {
    EXPECT_EQ(names->nameOf(address), std::nullopt) << address;
  }
  EXPECT_TRUE(lookup->asked.empty());
}

TEST_F(HostNamesTest, AFewLookupsRunAtOnceTheLatestAskedFirstAndNamesAreKept) {
  auto names = makeNames();
  int named = 0;
  names->setOnNamed([&named] { ++named; });
  for (const char* address : {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"}) {
    EXPECT_EQ(names->nameOf(address), std::nullopt) << "asking never waits";
  }
  EXPECT_EQ(lookup->asked, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
  EXPECT_EQ(names->nameOf("10.0.0.1"), std::nullopt);  // asked once only
  EXPECT_EQ(lookup->asked.size(), 2u);

  lookup->answer("10.0.0.1", "one.example");
  loop.runUntilIdle();
  EXPECT_EQ(named, 1);
  EXPECT_EQ(names->nameOf("10.0.0.1"), "one.example");
  // The latest asked goes next.
  EXPECT_EQ(lookup->asked.back(), "10.0.0.4");
  lookup->answer("10.0.0.2", std::nullopt);
  loop.runUntilIdle();
  EXPECT_EQ(named, 1) << "no name, no news";
  EXPECT_EQ(lookup->asked.back(), "10.0.0.3");
  EXPECT_EQ(names->nameOf("10.0.0.2"), std::nullopt);
  EXPECT_EQ(lookup->asked.size(), 4u) << "an address without a name is not asked again at once";

  // Once its time is over a name is asked for again; the old one serves meanwhile.
  now += std::chrono::seconds(601);
  EXPECT_EQ(names->nameOf("10.0.0.1"), "one.example");
  lookup->answer("10.0.0.4", std::nullopt);
  loop.runUntilIdle();
  EXPECT_EQ(lookup->asked.back(), "10.0.0.1");
}

TEST_F(HostNamesTest, OnlyTheLatestAddressesWaitAndOnlySoManyNamesAreKept) {
  auto names = makeNames();
  for (int i = 1; i <= 7; ++i) names->nameOf("10.0.1." + std::to_string(i));
  // Two run, three wait (7, 6, 5); 3 and 4 were dropped and are asked again when shown again.
  EXPECT_EQ(lookup->asked, (std::vector<std::string>{"10.0.1.1", "10.0.1.2"}));
  lookup->answer("10.0.1.1", "a");
  lookup->answer("10.0.1.2", "b");
  loop.runUntilIdle();
  EXPECT_EQ(lookup->asked,
            (std::vector<std::string>{"10.0.1.1", "10.0.1.2", "10.0.1.7", "10.0.1.6"}));
  lookup->answer("10.0.1.7", "g");
  lookup->answer("10.0.1.6", "f");
  loop.runUntilIdle();
  EXPECT_EQ(lookup->asked.back(), "10.0.1.5");

  // Past the limit of names kept, the ones whose time ends first go.
  for (int i = 0; i < 10; ++i) {
    now += std::chrono::seconds(1);
    const std::string address = "10.0.2." + std::to_string(i);
    names->nameOf(address);
    loop.runUntilIdle();
    for (const auto& [asked, promise] : lookup->answers) {
      if (!promise.isSettled()) lookup->answer(asked, "n");
    }
    loop.runUntilIdle();
  }
  EXPECT_EQ(names->knownName("10.0.1.1"), std::nullopt) << "the oldest name went";
  EXPECT_EQ(names->knownName("10.0.2.9"), "n");
}

TEST_F(HostNamesTest, ResolveAllCompletesWhenEveryAddressHasItsAnswer) {
  auto names = makeNames();
  auto all = names->resolveAll({"10.0.0.1", "10.0.0.2", "10.0.0.3", "127.0.0.1", "10.0.0.1"});
  loop.runUntilIdle();
  EXPECT_FALSE(all.isReady());
  lookup->answer("10.0.0.1", "a");
  lookup->answer("10.0.0.2", std::nullopt);
  loop.runUntilIdle();
  EXPECT_FALSE(all.isReady());
  lookup->answer("10.0.0.3", "c");
  loop.runUntilIdle();
  EXPECT_TRUE(all.isReady());
  EXPECT_EQ(names->knownName("10.0.0.3"), "c");
  EXPECT_TRUE(names->resolveAll({"10.0.0.1", "::1"}).isReady()) << "all known already";
}

TEST_F(HostNamesTest, AnAnswerAfterTheNamesAreGoneChangesNothing) {
  auto names = makeNames();
  names->setOnNamed([] { FAIL() << "called after the names were gone"; });
  names->nameOf("10.0.0.1");
  names.reset();
  lookup->answer("10.0.0.1", "late.example");
  loop.runUntilIdle();
}

// The system's own resolver knows the loopback address by a name of its hosts file.
TEST(SystemReverseLookupTest, TheLoopbackAddressHasAName) {
  runtime::RunLoop loop;
  const std::optional<std::string> name = loop.wait(systemReverseLookup()->nameOf("127.0.0.1"));
  ASSERT_TRUE(name);
  EXPECT_FALSE(name->empty());
  EXPECT_EQ(loop.wait(systemReverseLookup()->nameOf("not an address")), std::nullopt);
}

}  // namespace
}  // namespace velkin
