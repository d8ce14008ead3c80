#include "core/src/ui/provider_bridge/tests/support/notify_check.h"

#include <QMetaObject>
#include <QTest>

namespace orvane::testing {

NotifyCheck::NotifyCheck(const QObject& object) : object_(object) {
  const QMetaObject& meta = *object.metaObject();
  for (int i = 0; i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    if (!property.hasNotifySignal()) continue;
    // The signal in the form of SIGNAL(): "2" and its signature.
    const QByteArray signal = "2" + property.notifySignal().methodSignature();
    watched_.push_back(
        {property, property.read(&object), std::make_unique<QSignalSpy>(&object, signal.data())});
  }
}

NotifyCheck::~NotifyCheck() = default;

std::set<std::string> NotifyCheck::changed() const {
  std::set<std::string> names;
  for (const Watched& watched : watched_) {
    if (watched.property.read(&object_) != watched.before) names.insert(watched.property.name());
  }
  return names;
}

::testing::AssertionResult NotifyCheck::signalsMatchChanges() const {
  std::string mismatches;
  for (const Watched& watched : watched_) {
    const bool changed = watched.property.read(&object_) != watched.before;
    const qsizetype count = watched.spy->count();
    if (count != (changed ? 1 : 0)) {
      mismatches += std::string(" ") + watched.property.name() +
                    (changed ? " (changed, " : " (same, ") + std::to_string(count) + " signals)";
    }
  }
  if (mismatches.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "notify signals off:" << mismatches;
}

void expectNotifySteps(const QObject& object, const std::vector<NotifyStep>& steps) {
  for (const NotifyStep& step : steps) {
    NotifyCheck check(object);
    step.act();
    // Whether the wait ran out, the expectations below tell.
    (void)QTest::qWaitFor([&] { return check.changed() == step.changed; }, 5000);
    EXPECT_EQ(check.changed(), step.changed) << step.what;
    EXPECT_TRUE(check.signalsMatchChanges()) << step.what;
  }
}

}  // namespace orvane::testing
