#include "host/windows/console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

namespace velkin {
namespace {

// A reopen that fails the way freopen_s fails on a device it cannot open: the old stream is
// closed first, so it is left without a descriptor.
errno_t FailingReopen(FILE** result, const char*, const char*, FILE* stream) {
  std::fclose(stream);
  if (result) *result = nullptr;
  return EBADF;
}

TEST(ConsoleTest, FailedReopensLeaveTheProcessRunning) {
  // Run in a child process: the streams are closed on purpose.
  EXPECT_EXIT(
      {
        ReopenFunctionForTesting(&FailingReopen);
        PointStandardStreamsAtConsole();
        std::_Exit(7);
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace velkin
