#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/async/future.h"

namespace orvane {

// Shows the file at `path` (absolute, UTF-8) selected in the system's file manager. The path is
// handed over as data, never through a command line or a shell. The work runs on a thread of its
// own; the result completes once a file manager (or the desktop's opener) has taken the path, and
// fails with StateError (see links.h) when none did.
//  - Windows: SHOpenFolderAndSelectItems of the system directory's shell32.dll, with COM
//    initialised on that thread.
//  - Elsewhere: org.freedesktop.FileManager1.ShowItems over the session bus; when no file manager
//    answers there, the folder that holds the file, through openUrl.
runtime::Future<void> openFileLocation(std::string path);

#ifndef _WIN32

// The parts of openFileLocation on the session bus, for tests.

// The file: address of an absolute path: every byte but the unreserved characters and "/"
// percent-encoded ("/tmp/a b" gives "file:///tmp/a%20b"), so any path travels as plain ASCII.
std::string fileUrl(std::string_view path);

// The folder that holds `path`, with its trailing "/" ("/usr/bin/env" gives "/usr/bin/").
std::string containingFolder(std::string_view path);

// The session bus: DBUS_SESSION_BUS_ADDRESS, else the user's bus at $XDG_RUNTIME_DIR/bus when it
// is there; empty without either. Never starts a bus.
std::string sessionBusAddress();

// Asks the file manager on the bus at `busAddress` to show `url` and waits for its answer (at most
// 10 s); throws StateError with the bus's own error when it did not take it. Blocks.
void callShowItems(const std::string& busAddress, const std::string& url);

// openFileLocation with its two ways handed in: the bus at `busAddress` (empty: none), and what
// opens the folder's address when no file manager answers there.
runtime::Future<void> openFileLocation(
    std::string path, std::string busAddress,
    std::function<runtime::Future<void>(std::string url)> openFolder);

#endif

}  // namespace orvane
