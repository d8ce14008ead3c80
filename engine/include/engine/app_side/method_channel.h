#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/engine_api.h"
#include "runtime/async/future.h"

namespace engine {

// A plugin answered a method call with an error.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(std::string code, std::string message,
                std::optional<nlohmann::ordered_json> details)
      : std::runtime_error("PlatformError(" + code + ", " + message + ")"),
        code_(std::move(code)),
        message_(std::move(message)),
        details_(std::move(details)) {}
  const std::string& code() const { return code_; }
  const std::string& message() const { return message_; }
  const std::optional<nlohmann::ordered_json>& details() const { return details_; }

 private:
  std::string code_;
  std::string message_;
  std::optional<nlohmann::ordered_json> details_;
};

// No plugin serves the channel, or its plugin does not know the method.
class MissingPluginError : public std::runtime_error {
 public:
  MissingPluginError(const std::string& channel, const std::string& method)
      : std::runtime_error("No implementation found for method " + method + " on channel " +
                           channel) {}
};

// Method calls from the application to the plugins through the engine's named channels. Each
// call's future settles on the loop with the reply: the result, a PlatformError or a
// MissingPluginError. Calls still unanswered when the engine ends never settle.
class MethodChannels final {
 public:
  explicit MethodChannels(VelkinEngine* engine) : engine_(engine) {}
  MethodChannels(const MethodChannels&) = delete;
  MethodChannels& operator=(const MethodChannels&) = delete;

  runtime::Future<nlohmann::ordered_json> invoke(const std::string& channel,
                                                 const std::string& method,
                                                 const nlohmann::ordered_json& arguments = nullptr);

  std::size_t pendingCalls() const { return pending_.size(); }

 private:
  struct Call {
    MethodChannels* owner;
    std::string channel;
    std::string method;
    runtime::Promise<nlohmann::ordered_json> promise;
  };

  static void onReply(const VelkinMethodResult* result, void* userData);

  VelkinEngine* engine_;
  // The engine holds bare pointers to these until it replies; the map keeps them alive.
  std::map<Call*, std::unique_ptr<Call>> pending_;
};

}  // namespace engine
