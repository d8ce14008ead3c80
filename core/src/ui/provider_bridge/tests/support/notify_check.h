#pragma once

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>
#include <QVariant>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvane::testing {

// Watches every property of an object that has a notify signal, from its construction on:
// which properties changed their value since, and whether each signal fired for its own
// property exactly once when the value changed and not at all when it did not.
class NotifyCheck {
 public:
  explicit NotifyCheck(const QObject& object);
  ~NotifyCheck();

  // The names of the properties whose value differs from the one at construction.
  std::set<std::string> changed() const;

  // Success when every notify signal fired once for a changed property and never for an
  // unchanged one; otherwise the properties that did not, with their signal counts.
  ::testing::AssertionResult signalsMatchChanges() const;

 private:
  struct Watched {
    QMetaProperty property;
    QVariant before;
    std::unique_ptr<QSignalSpy> spy;
  };

  const QObject& object_;
  std::vector<Watched> watched_;
};

// One thing that moves an object, and the properties it is to change.
struct NotifyStep {
  const char* what;
  std::function<void()> act;
  std::set<std::string> changed;
};

// Takes the steps in order. After each, once the expected properties have changed (the loop
// runs for at most five seconds until they have), expects that exactly those changed and that
// exactly their signals fired, once each.
void expectNotifySteps(const QObject& object, const std::vector<NotifyStep>& steps);

}  // namespace orvane::testing
