#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_api.h"

// What the test applications report back (they call engine_test_record).
extern "C" void engine_test_record(const char* event);

namespace engine::testing {

void ensureGuiApplication();

std::vector<std::string>& recordedEvents();

// Runs the Qt event loop until `done` holds or the time is up; returns `done()`.
bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);
void processEventsFor(int milliseconds);

// A project that starts `library` (the test application by default) with `arguments`.
class TestProject {
 public:
  explicit TestProject(std::string library = ENGINE_TEST_APP,
                       std::vector<std::string> arguments = {});
  const VelkinEngineProject* get() { return &project_; }

 private:
  std::string library_;
  std::vector<std::string> arguments_;
  std::vector<const char*> argumentPointers_;
  VelkinEngineProject project_{};
};

}  // namespace engine::testing
