#pragma once

#include <algorithm>
#include <string>
#include <vector>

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

#if defined(_WIN32)
  struct MessageDelegate {
    VelkinWindowMessageDelegate function;
    void* userData;
  };
  void addMessageDelegate(VelkinWindowMessageDelegate function, void* userData) {
    delegates_.push_back({function, userData});
  }
  void removeMessageDelegate(VelkinWindowMessageDelegate function) {
    std::erase_if(delegates_, [&](const MessageDelegate& d) { return d.function == function; });
  }
  // The first delegate that handles the message ends the offering.
  bool offerMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    const auto delegates = delegates_;  // a delegate may remove itself
    for (const auto& delegate : delegates) {
      if (delegate.function(window, message, wparam, lparam, result, delegate.userData))
        return true;
    }
    return false;
  }
#endif

  // Tells the plugin once that the engine ends.
  void notifyDestroyed() {
    const auto callback = std::exchange(destroyed_, nullptr);
    if (callback) callback(destroyedUserData_);
  }

 private:
  Engine& engine_;
  std::string pluginName_;
#if defined(_WIN32)
  std::vector<MessageDelegate> delegates_;
#endif
  VelkinRegistrarDestroyedCallback destroyed_ = nullptr;
  void* destroyedUserData_ = nullptr;
};

}  // namespace engine
