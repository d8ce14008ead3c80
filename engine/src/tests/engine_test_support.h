#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_api.h"

// What the test applications report back. They find this function in the test program at run
// time (a library cannot import from a program on every platform), so it is exported.
#if defined(_WIN32)
#define ENGINE_TEST_EXPORT __declspec(dllexport)
#else
#define ENGINE_TEST_EXPORT __attribute__((visibility("default")))
#endif
extern "C" ENGINE_TEST_EXPORT void engine_test_record(const char* event);

namespace engine::testing {

void ensureGuiApplication();

std::vector<std::string>& recordedEvents();

// Runs the Qt event loop until `done` holds or the time is up; returns `done()`.
bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);
void processEventsFor(int milliseconds);

// A project that starts `library` (UTF-8; the test application by default) with `arguments`.
class TestProject {
 public:
  explicit TestProject(std::string library = ENGINE_TEST_APP,
                       std::vector<std::string> arguments = {});
  const VelkinEngineProject* get() { return &project_; }

 private:
  std::basic_string<VelkinPathChar> library_;
  std::basic_string<VelkinPathChar> noPath_;
  std::vector<std::string> arguments_;
  std::vector<const char*> argumentPointers_;
  VelkinEngineProject project_{};
};

}  // namespace engine::testing
