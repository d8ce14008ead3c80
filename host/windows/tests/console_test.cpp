#include "host/windows/console.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace velkin {
namespace {

// Reopens that fail the way freopen_s fails on a device it cannot open: the stream is closed
// first and left without a descriptor (-1), which the descriptor seam reports.
bool g_streamClosed = false;
errno_t failingReopen(FILE** result, const char*, const char*, FILE*) {
  g_streamClosed = true;
  if (result) *result = nullptr;
  return EBADF;
}
int descriptorAfterReopens(FILE* stream) {
  return g_streamClosed && stream == stdout ? -1 : _fileno(stream);
}

// The descriptor duplications asked for, and how many of them named no descriptor.
int g_negativeSources = 0;
int g_duplications = 0;
int recordDuplication(int from, int) {
  ++g_duplications;
  if (from < 0) ++g_negativeSources;
  return 0;
}

TEST(ConsoleTest, AStreamLeftWithoutADescriptorIsNeverDuplicated) {
  // _dup2 with a negative descriptor ends the process through Windows' runtime.
  const StandardStreamCalls previous =
      standardStreamCallsForTesting({&failingReopen, &descriptorAfterReopens, &recordDuplication});
  g_duplications = g_negativeSources = 0;
  g_streamClosed = false;
  pointStandardStreamsAtConsole();
  standardStreamCallsForTesting(previous);
  EXPECT_EQ(g_negativeSources, 0);
  EXPECT_EQ(g_duplications, 0);
}

errno_t succeedingReopen(FILE** result, const char*, const char*, FILE* stream) {
  if (result) *result = stream;
  return 0;
}
errno_t reopenOnlyStandardOutput(FILE** result, const char* path, const char* mode, FILE* stream) {
  if (stream == stdout) return succeedingReopen(result, path, mode, stream);
  if (result) *result = nullptr;
  return EBADF;  // standard error's reopen fails, leaving its stream as it was
}

TEST(ConsoleTest, ErrorOutputFollowsStandardOutputWhenOnlyItsOwnReopenFailed) {
  const StandardStreamCalls previous =
      standardStreamCallsForTesting({&reopenOnlyStandardOutput, &_fileno, &recordDuplication});
  g_duplications = g_negativeSources = 0;
  pointStandardStreamsAtConsole();
  standardStreamCallsForTesting(previous);
  EXPECT_EQ(g_duplications, 1);
  EXPECT_EQ(g_negativeSources, 0);
}

}  // namespace
}  // namespace velkin
