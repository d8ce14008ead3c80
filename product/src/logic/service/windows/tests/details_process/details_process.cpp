// A process for the tests that read what the system tells about a process: it does nothing but
// wait until the test ends it, or for two minutes at most, so that a failed test leaves nothing
// behind. Its command line and version resource are the test's to check.
#include <windows.h>

int wmain() {
  ::Sleep(120000);
  return 0;
}
