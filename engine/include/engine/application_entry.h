#pragma once

// The application library's side of the start: the engine loads the library and calls its
// default entry point, an exported C function of this name that takes no arguments.
#define VELKIN_APPLICATION_ENTRY_SYMBOL "velkin_application_main"

#if defined(_WIN32)
#define VELKIN_APPLICATION_EXPORT __declspec(dllexport)
#else
#define VELKIN_APPLICATION_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
typedef void (*VelkinApplicationEntry)(void);
}
