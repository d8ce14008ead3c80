#pragma once

#include <optional>
#include <string>

#include "runtime/async/future.h"

namespace orvane {

// The key-value settings store. Reads are served from memory; every change is written to disk
// at once, in call order.
class SettingsService {
 public:
  virtual ~SettingsService() = default;

  // The text stored under `key`; none when the key is missing or holds another kind of value.
  virtual std::optional<std::string> getString(const std::string& key) const = 0;

  // Stores `value` under `key` in memory at once (getString sees it immediately) and writes the
  // whole store. The future completes when this call's write is done and fails with its error.
  virtual runtime::Future<void> setString(const std::string& key, const std::string& value) = 0;

  // The same for a true/false value: none when the key is missing or holds another kind of value.
  virtual std::optional<bool> getBool(const std::string& key) const = 0;
  virtual runtime::Future<void> setBool(const std::string& key, bool value) = 0;
};

}  // namespace orvane
