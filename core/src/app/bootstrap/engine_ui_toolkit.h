#pragma once

#include <QUrl>

#include "core/src/app/bootstrap/ui_toolkit.h"

namespace orvane {

// The UI toolkit of the engine that runs the application: plugin channels through the engine,
// and the application root in the engine's Qt Quick window.
class EngineUiToolkit final : public UiToolkit {
 public:
  // The one toolkit of the application library.
  static EngineUiToolkit& instance();

  void ensureInitialized() override;
  runtime::Future<nlohmann::ordered_json> invokeMethod(
      const std::string& channel, const std::string& method,
      const nlohmann::ordered_json& arguments) override;
  // The root, its provider container and the desktop's preference end with the engine, the
  // root first.
  void mountRoot(std::vector<runtime::Override> overrides, HomeBuilder home) override;

  // Where the build puts a view's QML document: its module's resource folder.
  static QUrl documentOf(const ViewType& view);
};

}  // namespace orvane
