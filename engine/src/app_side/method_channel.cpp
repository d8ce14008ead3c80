#include "engine/app_side/method_channel.h"

namespace engine {

runtime::Future<nlohmann::ordered_json> MethodChannels::invoke(
    const std::string& channel, const std::string& method,
    const nlohmann::ordered_json& arguments) {
  auto call = std::make_unique<Call>(Call{this, channel, method, {}});
  Call* handle = call.get();
  auto future = call->promise.future();
  pending_.emplace(handle, std::move(call));
  velkin_engine_invoke_method(engine_, channel.c_str(), method.c_str(), arguments.dump().c_str(),
                              &MethodChannels::onReply, handle);
  return future;
}

void MethodChannels::onReply(const VelkinMethodResult* result, void* userData) {
  auto* handle = static_cast<Call*>(userData);
  auto& pending = handle->owner->pending_;
  const auto entry = pending.find(handle);
  if (entry == pending.end()) return;
  std::unique_ptr<Call> call = std::move(entry->second);
  pending.erase(entry);

  const auto parsed = [](const char* json) -> std::optional<nlohmann::ordered_json> {
    if (!json) return std::nullopt;
    auto value = nlohmann::ordered_json::parse(json, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
  };
  switch (result->kind) {
    case VELKIN_REPLY_SUCCESS: {
      auto value = parsed(result->json);
      if (value) {
        call->promise.resolve(std::move(*value));
      } else {
        call->promise.reject(std::make_exception_ptr(
            PlatformError("invalid-reply", "the plugin's reply is not JSON", std::nullopt)));
      }
      break;
    }
    case VELKIN_REPLY_ERROR:
      call->promise.reject(std::make_exception_ptr(
          PlatformError(result->error_code ? result->error_code : "",
                        result->error_message ? result->error_message : "", parsed(result->json))));
      break;
    default:
      call->promise.reject(
          std::make_exception_ptr(MissingPluginError(call->channel, call->method)));
      break;
  }
}

}  // namespace engine
