#pragma once

#include <string>
#include <vector>

namespace velkin {

// What the engine needs in order to start the application: paths relative to the program's
// folder, and the application's arguments.
struct EngineProject {
  std::wstring assetsPath;
  std::wstring icuDataPath;
  std::wstring applicationLibraryPath;
  std::vector<std::string> entryPointArguments;  // UTF-8

  // The installed layout below `dataFolder`: the asset folder, icudtl.dat and app.so.
  static EngineProject fromDataFolder(const std::wstring& dataFolder);
};

// The folder inside the data folder in which the build places the application's assets.
inline constexpr wchar_t kAssetFolderName[] = L"assets";

}  // namespace velkin
