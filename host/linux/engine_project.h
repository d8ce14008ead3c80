#pragma once

#include <string>
#include <vector>

#include "engine/engine_api.h"

namespace velkin {

// What the engine needs in order to start the application: paths relative to the program's
// folder, and the application's arguments.
struct EngineProject {
  std::string assetsPath;
  std::string icuDataPath;
  std::string applicationLibraryPath;
  std::vector<std::string> entryPointArguments;  // UTF-8

  // The installed layout below `dataFolder`: the asset folder, icudtl.dat and app.so.
  static EngineProject fromDataFolder(const std::string& dataFolder);
};

// The folder inside the data folder in which the build places the application's assets.
inline constexpr char kAssetFolderName[] = "assets";

// The engine's view of a project; points into `project`, which must outlive it.
class EngineProjectView {
 public:
  explicit EngineProjectView(const EngineProject& project);
  const VelkinEngineProject* get() const { return &view_; }

 private:
  std::vector<const char*> arguments_;
  VelkinEngineProject view_{};
};

}  // namespace velkin
