#pragma once

#include <optional>
#include <string>

#include "runtime/async/future.h"

namespace orvane {

// Why a settings store keeps its values in memory only: it then starts from the defaults, and
// nothing is read from or written to its folder.
struct SettingsNotSaved {
  enum class Reason {
    // The folder cannot be created or opened (a home that does not exist or cannot be written).
    folderUnavailable,
    // The folder belongs to another account, or is reached through a link that another account
    // could have placed: a program with more rights than that account's must not write there.
    folderNotOwned,
  };
  Reason reason;
  std::string folder;  // the settings folder, as it was chosen

  friend bool operator==(const SettingsNotSaved&, const SettingsNotSaved&) = default;
};

// The key-value settings store. Reads are served from memory; every change is written to disk
// at once, in call order.
class SettingsService {
 public:
  virtual ~SettingsService() = default;

  // The text stored under `key`; none when the key is missing or holds another kind of value.
  virtual std::optional<std::string> getString(const std::string& key) const = 0;

  // Stores `value` under `key` in memory at once (getString sees it immediately) and writes the
  // change. The future completes when this call's write is done and fails with its error.
  virtual runtime::Future<void> setString(const std::string& key, const std::string& value) = 0;

  // The same for a true/false value: none when the key is missing or holds another kind of value.
  virtual std::optional<bool> getBool(const std::string& key) const = 0;
  virtual runtime::Future<void> setBool(const std::string& key, bool value) = 0;

  // Why changes stay in memory, for the window to say so; none when they are saved.
  virtual std::optional<SettingsNotSaved> notSaved() const = 0;
};

}  // namespace orvane
