#include "host/windows/engine_project.h"

namespace velkin {

EngineProject EngineProject::fromDataFolder(const std::wstring& dataFolder) {
  EngineProject project;
  project.assetsPath = dataFolder + L"\\" + kAssetFolderName;
  project.icuDataPath = dataFolder + L"\\icudtl.dat";
  project.applicationLibraryPath = dataFolder + L"\\app.so";
  return project;
}

}  // namespace velkin
