#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/src/services/settings/settings_service.h"
#include "runtime/async/future.h"

namespace orvane::testing {

// An in-memory settings store that records every write. Writes can be made to fail, or held
// open until the test settles them.
class FakeSettingsService final : public SettingsService {
 public:
  std::map<std::string, std::string> texts;
  std::set<std::string> nonTextKeys;  // keys that hold a value that is not text
  std::map<std::string, bool> flags;
  std::vector<std::pair<std::string, std::string>> writes;  // flags written as "true"/"false"
  bool failWrites = false;
  bool holdWrites = false;
  std::vector<runtime::Promise<void>> heldWrites;
  std::optional<SettingsNotSaved> notSavedBecause;  // what notSaved() says

  std::optional<std::string> getString(const std::string& key) const override {
    if (nonTextKeys.count(key)) return std::nullopt;
    const auto found = texts.find(key);
    if (found == texts.end()) return std::nullopt;
    return found->second;
  }

  std::optional<bool> getBool(const std::string& key) const override {
    const auto found = flags.find(key);
    if (found == flags.end()) return std::nullopt;
    return found->second;
  }

  runtime::Future<void> setBool(const std::string& key, bool value) override {
    flags[key] = value;
    return written(key, value ? "true" : "false");
  }

  runtime::Future<void> setString(const std::string& key, const std::string& value) override {
    texts[key] = value;
    nonTextKeys.erase(key);
    return written(key, value);
  }

  std::optional<SettingsNotSaved> notSaved() const override { return notSavedBecause; }

 private:
  runtime::Future<void> written(const std::string& key, const std::string& value) {
    writes.emplace_back(key, value);
    if (failWrites) {
      return runtime::makeFailedFuture<void>(
          std::make_exception_ptr(std::runtime_error("settings.json.tmp: disk full")));
    }
    if (holdWrites) {
      heldWrites.emplace_back();
      return heldWrites.back().future();
    }
    return runtime::makeReadyFuture();
  }
};

}  // namespace orvane::testing
