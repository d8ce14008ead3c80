#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/async/future.h"

namespace orvane {

// What the save dialog asks about.
struct SaveFileRequest {
  struct FileType {
    std::string label;      // "CSV for spreadsheets"
    std::string extension;  // "csv", without the dot
  };

  std::string title;
  std::string suggestedName;  // "velkin-ports.csv"
  std::vector<FileType> types;
  // The window the dialog belongs to (its native handle: an X11 window or an HWND); 0 for none.
  std::uint64_t ownerWindow = 0;
};

// Where the user chose to save, and which of the request's types (its index) was chosen.
struct SaveFileChoice {
  std::filesystem::path path;
  std::size_t type = 0;
};

// Asks the user, in the system's own save dialog, where to save a file. The dialog runs on a
// thread of its own, so the window keeps drawing while it is open. Completes with the choice, or
// none when the user cancelled; fails with StateError (links.h) when this desktop has no dialog
// to offer.
//  - Windows: the common item dialog (IFileSaveDialog), modal to the owner window.
//  - Elsewhere: the desktop portal's FileChooser on the session bus; where no portal answers,
//    zenity, then kdialog.
runtime::Future<std::optional<SaveFileChoice>> askSaveFile(SaveFileRequest request);

#ifndef _WIN32

// The parts of askSaveFile on Linux, for tests.

// The local path of a file: address, its percent-escapes decoded ("file:///tmp/a%20b" gives
// "/tmp/a b"); none for any other address.
std::optional<std::string> pathOfFileUrl(const std::string& url);

// Asks the portal on the bus at `busAddress` (org.freedesktop.portal.FileChooser.SaveFile) and
// waits for the user's answer, however long it takes. Throws StateError when no portal answers.
// Blocks.
std::optional<SaveFileChoice> askPortal(const std::string& busAddress,
                                        const SaveFileRequest& request);

#endif

}  // namespace orvane
