#include "host/windows/console.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace velkin {
namespace {

// Reopens that fail the way freopen_s fails on a device it cannot open: the stream is closed
// first and left without a descriptor (-1), which the descriptor seam reports.
bool g_streamClosed = false;
errno_t FailingReopen(FILE** result, const char*, const char*, FILE*) {
  g_streamClosed = true;
  if (result) *result = nullptr;
  return EBADF;
}
int DescriptorAfterReopens(FILE* stream) {
  return g_streamClosed && stream == stdout ? -1 : _fileno(stream);
}

// The descriptor duplications asked for, and how many of them named no descriptor.
int g_negativeSources = 0;
int g_duplications = 0;
int RecordDuplication(int from, int) {
  ++g_duplications;
  if (from < 0) ++g_negativeSources;
  return 0;
}

TEST(ConsoleTest, AStreamLeftWithoutADescriptorIsNeverDuplicated) {
  // _dup2 with a negative descriptor ends the process through Windows' runtime.
  const StandardStreamCalls previous =
      StandardStreamCallsForTesting({&FailingReopen, &DescriptorAfterReopens, &RecordDuplication});
  g_duplications = g_negativeSources = 0;
  g_streamClosed = false;
  PointStandardStreamsAtConsole();
  StandardStreamCallsForTesting(previous);
  EXPECT_EQ(g_negativeSources, 0);
  EXPECT_EQ(g_duplications, 0);
}

errno_t SucceedingReopen(FILE** result, const char*, const char*, FILE* stream) {
  if (result) *result = stream;
  return 0;
}
errno_t ReopenOnlyStandardOutput(FILE** result, const char* path, const char* mode, FILE* stream) {
  if (stream == stdout) return SucceedingReopen(result, path, mode, stream);
  if (result) *result = nullptr;
  return EBADF;  // standard error's reopen fails, leaving its stream as it was
}

TEST(ConsoleTest, ErrorOutputFollowsStandardOutputWhenOnlyItsOwnReopenFailed) {
  const StandardStreamCalls previous =
      StandardStreamCallsForTesting({&ReopenOnlyStandardOutput, &_fileno, &RecordDuplication});
  g_duplications = g_negativeSources = 0;
  PointStandardStreamsAtConsole();
  StandardStreamCallsForTesting(previous);
  EXPECT_EQ(g_duplications, 1);
  EXPECT_EQ(g_negativeSources, 0);
}

}  // namespace
}  // namespace velkin
