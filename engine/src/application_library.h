#pragma once

#include <QLibrary>
#include <QString>
#include <memory>
#include <string>

#include "engine/application_entry.h"

namespace engine {

// The application library, loaded once and never unloaded: its types stay registered with Qt
// for the rest of the process, so unloading it could leave Qt holding dangling code.
class ApplicationLibrary final {
 public:
  // Loads `path` and finds `entryPoint` (the default entry point when empty). Throws
  // std::runtime_error with the reason when either fails.
  ApplicationLibrary(const QString& path, const std::string& entryPoint);

  void callEntryPoint() const { entry_(); }

 private:
  std::unique_ptr<QLibrary> library_;
  VelkinApplicationEntry entry_ = nullptr;
};

}  // namespace engine
