// What a test can read from the test engine, beside the engine contract it implements.
//
// The test engine stands in for the UI engine: its view is a plain child window, a "frame" is a
// task on the UI thread, and it loads no application. A test steers it through environment
// variables, read when an engine is created:
//   VELKIN_TEST_ENGINE_FAIL    "engine": no engine is created; "view": no view is created
//   VELKIN_TEST_ENGINE_HANDLE  message numbers (decimal, comma-separated) that the window
//                              message hook reports handled, with the result 0
//   VELKIN_TEST_ENGINE_CALLS   a JSON file [{"channel", "method", "arguments"}, ...]: calls the
//                              "application" makes in order once it starts, as the real one
//                              makes its window-management calls
//   VELKIN_TEST_ENGINE_CLOSE   "1": asks the top-level window to close once the calls are done
//   VELKIN_TEST_ENGINE_EXIT    a number: the "application" ends the program with that exit code
//                              once the calls are done (velkin_engine_exit)
//   VELKIN_TEST_ENGINE_LOG     a file to which every event is appended as well
#pragma once

#include "engine/engine_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// The events recorded since the last clear, one a line, e.g. "registrar screen_info",
// "frame visible=0 rect=10,10,1280,720", "shown visible=1 show=1", "font-reload",
// "hook-handled 2", "view-controller-destroy root-alive=1".
VELKIN_ENGINE_EXPORT const char* velkin_test_engine_events(void);
VELKIN_ENGINE_EXPORT void velkin_test_engine_clear_events(void);

#ifdef __cplusplus
}  // extern "C"
#endif
