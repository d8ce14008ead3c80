#pragma once

#include <string>

#include "engine/plugin_api.h"

namespace engine {

class Engine;

// A plugin's handle on the engine: its channels go to the engine's registry, and it hears when
// the engine ends.
class PluginRegistrar final {
 public:
  PluginRegistrar(Engine& engine, std::string pluginName)
      : engine_(engine), pluginName_(std::move(pluginName)) {}
  PluginRegistrar(const PluginRegistrar&) = delete;
  PluginRegistrar& operator=(const PluginRegistrar&) = delete;

  Engine& engine() const { return engine_; }
  const std::string& pluginName() const { return pluginName_; }

  void setDestroyedCallback(VelkinRegistrarDestroyedCallback callback, void* userData) {
    destroyed_ = callback;
    destroyedUserData_ = userData;
  }

  // Tells the plugin once that the engine ends.
  void notifyDestroyed() {
    const auto callback = std::exchange(destroyed_, nullptr);
    if (callback) callback(destroyedUserData_);
  }

 private:
  Engine& engine_;
  std::string pluginName_;
  VelkinRegistrarDestroyedCallback destroyed_ = nullptr;
  void* destroyedUserData_ = nullptr;
};

}  // namespace engine
