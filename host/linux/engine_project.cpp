#include "host/linux/engine_project.h"

namespace velkin {

EngineProject EngineProject::fromDataFolder(const std::string& dataFolder) {
  EngineProject project;
  project.assetsPath = dataFolder + "/" + kAssetFolderName;
  project.icuDataPath = dataFolder + "/icudtl.dat";
  project.applicationLibraryPath = dataFolder + "/app.so";
  return project;
}

EngineProjectView::EngineProjectView(const EngineProject& project) {
  for (const auto& argument : project.entryPointArguments) arguments_.push_back(argument.c_str());
  view_.assets_path = project.assetsPath.c_str();
  view_.icu_data_path = project.icuDataPath.c_str();
  view_.application_library_path = project.applicationLibraryPath.c_str();
  view_.entry_point = nullptr;  // the application's default entry point
  view_.entry_point_argument_count = static_cast<int>(arguments_.size());
  view_.entry_point_arguments = arguments_.empty() ? nullptr : arguments_.data();
}

}  // namespace velkin
