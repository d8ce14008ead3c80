#include "engine/src/tests/engine_test_support.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QString>
#include <QThread>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

extern "C" void engine_test_record(const char* event) {
  engine::testing::recordedEvents().emplace_back(event);
}

namespace engine::testing {

void ensureGuiApplication() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    throw std::logic_error("the test program makes the application object in main()");
  }
}

std::vector<std::string>& recordedEvents() {
  static std::vector<std::string> events;
  return events;
}

bool processEventsUntil(const std::function<bool()>& done, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return done();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!done()) QThread::msleep(1);
  }
  return true;
}

void processEventsFor(int milliseconds) {
  processEventsUntil([] { return false; }, milliseconds);
}

namespace {

std::basic_string<VelkinPathChar> pathOf(const std::string& utf8) {
#if defined(_WIN32)
  return QString::fromStdString(utf8).toStdWString();
#else
  return utf8;
#endif
}

}  // namespace

TestProject::TestProject(std::string library, std::vector<std::string> arguments)
    : library_(pathOf(library)), arguments_(std::move(arguments)) {
  for (const auto& argument : arguments_) argumentPointers_.push_back(argument.c_str());
  project_.assets_path = noPath_.c_str();
  project_.icu_data_path = noPath_.c_str();
  project_.application_library_path = library_.c_str();
  project_.entry_point = nullptr;
  project_.entry_point_argument_count = static_cast<int>(arguments_.size());
  project_.entry_point_arguments = arguments_.empty() ? nullptr : argumentPointers_.data();
}

}  // namespace engine::testing

// The GUI application lives on main's stack, so it ends before Qt's own static data.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
