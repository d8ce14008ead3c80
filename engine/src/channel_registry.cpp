#include "engine/src/channel_registry.h"

#include <QMetaObject>

namespace engine {

ChannelRegistry::ChannelRegistry() : dispatchContext_(std::make_unique<QObject>()) {}

ChannelRegistry::~ChannelRegistry() {
  close();
}

void ChannelRegistry::setHandler(const std::string& channel, VelkinMethodHandler handler,
                                 void* userData) {
  if (closed_) return;
  if (handler) {
    handlers_[channel] = Handler{handler, userData};
  } else {
    handlers_.erase(channel);
  }
}

void ChannelRegistry::invoke(std::string channel, std::string method, std::string argumentsJson,
                             ReplyDelivery deliver) {
  if (closed_) return;
  QMetaObject::invokeMethod(
      dispatchContext_.get(),
      [this, channel = std::move(channel), method = std::move(method),
       argumentsJson = std::move(argumentsJson), deliver = std::move(deliver)]() mutable {
        dispatch(channel, method, argumentsJson, std::move(deliver));
      },
      Qt::QueuedConnection);
}

void ChannelRegistry::dispatch(const std::string& channel, const std::string& method,
                               const std::string& argumentsJson, ReplyDelivery deliver) {
  const auto handler = handlers_.find(channel);
  if (handler == handlers_.end()) {
    deliver(MethodResult{});
    return;
  }
  auto reply = std::make_unique<VelkinMethodReply>(VelkinMethodReply{this, std::move(deliver)});
  VelkinMethodReply* handle = reply.get();
  pending_.emplace(handle, std::move(reply));
  // Copy the handler first: it may replace itself while it runs.
  const Handler current = handler->second;
  current.function(method.c_str(), argumentsJson.c_str(), handle, current.userData);
}

void ChannelRegistry::complete(VelkinMethodReply* reply, const MethodResult& result) {
  const auto entry = pending_.find(reply);
  if (entry == pending_.end()) return;
  std::unique_ptr<VelkinMethodReply> owned = std::move(entry->second);
  pending_.erase(entry);
  if (owned->deliver) owned->deliver(result);
}

void ChannelRegistry::close() {
  closed_ = true;
  dispatchContext_.reset();
  handlers_.clear();
  // The callers are gone; the reply handles stay valid (and are answered into nothing) until
  // the registry itself ends, so a plugin may still answer them while it hears of the end.
  for (auto& [handle, reply] : pending_) reply->deliver = nullptr;
}

}  // namespace engine
