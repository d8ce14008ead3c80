#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/providers/provider_container.h"

namespace runtime {
namespace {

int answerComputations = 0;
const Provider<int> answerProvider("answerProvider", [](Ref&) {
  ++answerComputations;
  return 42;
});

enum class Mode { a, b };
class ModeController : public Notifier<Mode> {
 public:
  Mode build() override { return Mode::a; }
  void set(Mode mode) { setState(mode); }
};
const NotifierProvider<ModeController> modeProvider("modeProvider");

struct Box {
  int value;
};  // no equality of its own
class BoxController : public Notifier<std::shared_ptr<const Box>> {
 public:
  std::shared_ptr<const Box> build() override { return std::make_shared<const Box>(Box{0}); }
  void replaceWithEqualContent() { setState(std::make_shared<const Box>(*state())); }
  void keep() { setState(state()); }
};
const NotifierProvider<BoxController> boxProvider("boxProvider");

int labelComputations = 0;
const Provider<std::string> labelProvider("labelProvider", [](Ref& ref) {
  ++labelComputations;
  return std::string(ref.watch(modeProvider) == Mode::a ? "A" : "B") + ":" +
         std::to_string(ref.read(answerProvider));
});

const Provider<std::string> mustOverrideProvider("mustOverrideProvider", [](Ref&) -> std::string {
  throw std::logic_error("mustOverrideProvider must be overridden");
});
const Provider<std::size_t> dependsOnFailingProvider("dependsOnFailingProvider", [](Ref& ref) {
  return ref.watch(mustOverrideProvider).size();
});

class SeedController : public Notifier<int> {
 public:
  int build() override { return static_cast<int>(ref().watch(mustOverrideProvider).size()); }
};
const NotifierProvider<SeedController> seedProvider("seedProvider");

TEST(ProviderContainerTest, ValuesAreMadeLazilyOnceAndKept) {
  answerComputations = 0;
  ProviderContainer container;
  EXPECT_EQ(answerComputations, 0);
  EXPECT_EQ(container.read(answerProvider), 42);
  EXPECT_EQ(container.read(answerProvider), 42);
  EXPECT_EQ(answerComputations, 1);
}

TEST(ProviderContainerTest, WatchersAreRecomputedWhenAWatchedValueIsReplaced) {
  labelComputations = 0;
  ProviderContainer container;
  EXPECT_EQ(container.read(labelProvider), "A:42");
  int notified = 0;
  auto subscription = container.listen(labelProvider, [&] { ++notified; });

  container.notifier(modeProvider).set(Mode::b);
  EXPECT_EQ(container.read(labelProvider), "B:42");
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(labelComputations, 2);

  container.notifier(modeProvider).set(Mode::b);  // same plain value: nothing happens
  EXPECT_EQ(labelComputations, 2);
  EXPECT_EQ(notified, 1);

  subscription.reset();
  container.notifier(modeProvider).set(Mode::a);
  EXPECT_EQ(notified, 1) << "a reset subscription hears nothing";
  EXPECT_EQ(container.read(labelProvider), "A:42");
}

TEST(ProviderContainerTest, StateObjectsCountAsChangedByIdentity) {
  ProviderContainer container;
  int notified = 0;
  auto subscription = container.listen(boxProvider, [&] { ++notified; });
  auto& controller = container.notifier(boxProvider);
  controller.keep();
  EXPECT_EQ(notified, 0);
  controller.replaceWithEqualContent();
  EXPECT_EQ(notified, 1);
}

TEST(ProviderContainerTest, OverridesReplaceTheComputation) {
  ProviderContainer container({mustOverrideProvider.overrideWithValue("given")});
  EXPECT_EQ(container.read(mustOverrideProvider), "given");
  EXPECT_EQ(container.read(dependsOnFailingProvider), 5u);
  EXPECT_EQ(container.read(seedProvider), 5);
}

TEST(ProviderContainerTest, AThrowingComputationSurfacesToEveryReader) {
  ProviderContainer container;
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      container.read(mustOverrideProvider);
      FAIL() << "expected the provider's error";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "mustOverrideProvider must be overridden");
    }
  }
  EXPECT_THROW(container.read(dependsOnFailingProvider), std::logic_error);
  EXPECT_THROW(container.read(seedProvider), std::logic_error);
  EXPECT_THROW(container.notifier(seedProvider).state(), std::logic_error);
}

TEST(ProviderContainerTest, WatchOutsideAComputationIsRejected) {
  ProviderContainer container;
  container.read(modeProvider);
  Ref outside(container, nullptr);
  EXPECT_THROW(outside.watch(answerProvider), std::logic_error);
  EXPECT_EQ(outside.read(answerProvider), 42);
}

}  // namespace
}  // namespace runtime
