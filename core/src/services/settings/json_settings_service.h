#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/src/services/settings/settings_service.h"
#include "runtime/async/future.h"

namespace orvane {

// The members of a settings file's text: its object when the text is valid UTF-8 JSON holding an
// object nested at most kMaxSettingsDepth levels deep, otherwise none (the file is broken).
std::optional<nlohmann::ordered_json> parseSettingsText(std::string_view text);

// The settings store on a JSON file, "settings.json" in the settings directory. Loaded once,
// synchronously, on construction; every change rewrites the whole file through a temporary file
// of its own, one write after another in call order. Members no one reads are kept as they are.
// Several processes may use one settings folder: a lock on the folder ("settings.json.lock")
// lets one writer at a time replace the file and keeps readers away from a file that is being
// overwritten in place. A file that cannot be used (not JSON, not an object, nested more than
// kMaxSettingsDepth levels) reads as an empty store, and is kept as "settings.json.broken" before
// the first write replaces it.
class JsonSettingsService final : public SettingsService {
 public:
  // Creates `directory` with its missing parents and loads the file. A missing, unreadable or
  // broken file gives an empty store. Throws std::filesystem::filesystem_error when the
  // directory cannot be created.
  explicit JsonSettingsService(const std::string& directory);

  std::optional<std::string> getString(const std::string& key) const override;
  runtime::Future<void> setString(const std::string& key, const std::string& value) override;
  std::optional<bool> getBool(const std::string& key) const override;
  runtime::Future<void> setBool(const std::string& key, bool value) override;

  const std::string& settingsFile() const { return state_->settingsFile; }

 private:
  // What the write jobs share with the store: they serialise `values` when their turn comes,
  // and may outlive the store.
  struct State {
    std::string settingsFile;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // The content of an unusable settings file, until a write has kept it beside the store.
    std::optional<std::string> brokenContent;
  };

  static std::string _join(const std::string& directory);
  void _loadSync();
  template <class T>
  std::optional<T> _get(const std::string& key) const;
  runtime::Future<void> _set(const std::string& key, nlohmann::ordered_json value);
  static runtime::Future<void> _writeJob(std::shared_ptr<State> state,
                                         std::optional<runtime::Future<void>> previous,
                                         runtime::Promise<void> finished);

  std::shared_ptr<State> state_;
  // Settles when the most recently started write has finished, whether or not it failed: each
  // write waits for it, so that writes never overlap. None until the first setString.
  std::optional<runtime::Future<void>> pendingWrite_;
};

}  // namespace orvane
