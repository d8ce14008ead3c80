#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/src/services/settings/settings_service.h"
#include "runtime/async/future.h"

namespace orvane {

// The settings store on a JSON file, "settings.json" in the settings directory. Loaded once,
// synchronously, on construction; every change rewrites the whole file through a temporary
// file, one write after another in call order. Members no one reads are kept as they are.
class JsonSettingsService final : public SettingsService {
 public:
  // Creates `directory` with its missing parents and loads the file. A missing, unreadable or
  // broken file gives an empty store. Throws std::filesystem::filesystem_error when the
  // directory cannot be created.
  explicit JsonSettingsService(const std::string& directory);

  std::optional<std::string> getString(const std::string& key) const override;
  runtime::Future<void> setString(const std::string& key, const std::string& value) override;

  const std::string& settingsFile() const { return state_->settingsFile; }

 private:
  // What the write jobs share with the store: they serialise `values` when their turn comes,
  // and may outlive the store.
  struct State {
    std::string settingsFile;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
  };

  static std::string _join(const std::string& directory);
  void _loadSync();
  template <class T>
  std::optional<T> _get(const std::string& key) const;
  runtime::Future<void> _set(const std::string& key, nlohmann::ordered_json value);
  static runtime::Future<void> _writeJob(std::shared_ptr<const State> state,
                                         std::optional<runtime::Future<void>> previous,
                                         runtime::Promise<void> finished);

  std::shared_ptr<State> state_;
  // Settles when the most recently started write has finished, whether or not it failed: each
  // write waits for it, so that writes never overlap. None until the first setString.
  std::optional<runtime::Future<void>> pendingWrite_;
};

}  // namespace orvane
