#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/async/future.h"
#include "runtime/providers/provider_container.h"

namespace orvane {

// A view of the UI toolkit, named by its QML module and type.
struct ViewType {
  std::string module;
  std::string name;
  bool operator==(const ViewType&) const = default;
};

// What a view builder is given: the provider container of the scope it is built in.
struct BuildContext {
  runtime::ProviderContainer& container;
};

// Makes the product's home view below the application root; called every time the root is
// built.
using HomeBuilder = std::function<ViewType(const BuildContext&)>;

// What start-up needs of the UI toolkit and of its binding to the engine.
class UiToolkit {
 public:
  virtual ~UiToolkit() = default;

  // Binds the toolkit to the engine that runs the application, so that plugins can be called
  // before anything is mounted. Throws when there is no engine.
  virtual void ensureInitialized() = 0;

  // Calls `method` on a plugin channel of the engine; fails with the plugin's error, or when no
  // plugin serves the channel.
  virtual runtime::Future<nlohmann::ordered_json> invokeMethod(
      const std::string& channel, const std::string& method,
      const nlohmann::ordered_json& arguments) = 0;

  // Mounts the application root (OrvaneApp) around the home view in a root scope of the
  // provider container holding `overrides`. The root stays until the engine ends.
  virtual void mountRoot(std::vector<runtime::Override> overrides, HomeBuilder home) = 0;
};

}  // namespace orvane
