#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/src/services/settings/settings_folder.h"
#include "core/src/services/settings/settings_service.h"
#include "runtime/async/future.h"

namespace orvane {

// The members of a settings file's text: its object when the text is valid UTF-8 JSON holding an
// object nested at most kMaxSettingsDepth levels deep, otherwise none (the file is broken).
std::optional<nlohmann::ordered_json> parseSettingsText(std::string_view text);

// The settings store on a JSON file, "settings.json" in the settings directory. Loaded once,
// synchronously, on construction; every change is written at once through a temporary file of
// its own, one write after another in call order. Members no one reads are kept as they are.
//
// Several processes may use one settings folder: a lock on the folder ("settings.json.lock")
// lets one writer at a time replace the file and keeps readers away from a file that is being
// overwritten in place. A write reads the file again under that lock and changes only the keys
// that this store changed and has not written yet, so that each instance's changes survive the
// others' writes.
//
// A file that cannot be used (not JSON, not an object, nested more than kMaxSettingsDepth levels,
// larger than kMaxSettingsFileSize) reads as an empty store; the write that replaces it first
// moves it aside as "settings.json.broken". Anything but a regular file in its place (a link, a
// FIFO, a device, a folder) is never opened for reading and reads as no file.
//
// The folder is the user's own or it is not used at all (SettingsFolder::open): when it cannot
// be made or opened, or belongs to another account, the store starts empty, keeps its values in
// memory only, and says why (notSaved).
class JsonSettingsService final : public SettingsService {
 public:
  // Opens `directory` (creating it with its missing parents) and loads the file. Never fails for
  // the folder's or the file's sake.
  explicit JsonSettingsService(const std::string& directory);

  std::optional<std::string> getString(const std::string& key) const override;
  runtime::Future<void> setString(const std::string& key, const std::string& value) override;
  std::optional<bool> getBool(const std::string& key) const override;
  runtime::Future<void> setBool(const std::string& key, bool value) override;
  std::optional<SettingsNotSaved> notSaved() const override { return notSaved_; }

  // The settings file's path, as text.
  const std::string& settingsFile() const { return settingsFile_; }

 private:
  // What the write jobs share with the store, and may outlive it.
  struct State {
    std::shared_ptr<const SettingsFolder> folder;  // none when nothing is saved
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // The keys changed in memory whose latest change is not yet in the file, each with the
    // number of that change.
    std::map<std::string, std::uint64_t> unwritten;
    std::uint64_t changes = 0;
  };

  static std::string _join(const std::string& directory);
  void _loadSync();
  template <class T>
  std::optional<T> _get(const std::string& key) const;
  runtime::Future<void> _set(const std::string& key, nlohmann::ordered_json value);
  static runtime::Future<void> _writeJob(std::shared_ptr<State> state,
                                         std::optional<runtime::Future<void>> previous,
                                         runtime::Promise<void> finished);

  std::string settingsFile_;
  std::optional<SettingsNotSaved> notSaved_;
  std::shared_ptr<State> state_;
  // Settles when the most recently started write has finished, whether or not it failed: each
  // write waits for it, so that writes never overlap. None until the first setString.
  std::optional<runtime::Future<void>> pendingWrite_;
};

}  // namespace orvane
