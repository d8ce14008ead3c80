#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/plugin_api.h"

namespace engine {

class ChannelRegistry;

// What a reply carries, as owned strings (the C form points into these).
struct MethodResult {
  VelkinReplyKind kind = VELKIN_REPLY_NOT_IMPLEMENTED;
  std::optional<std::string> json;  // success: the result; error: the details, if any
  std::string errorCode;
  std::string errorMessage;
};

using ReplyDelivery = std::function<void(const MethodResult&)>;

}  // namespace engine

// One pending reply handed to a handler; answered exactly once through the registry.
struct VelkinMethodReply {
  engine::ChannelRegistry* registry;
  engine::ReplyDelivery deliver;
};

namespace engine {

// The named channels of one engine: a handler per channel, and the replies that are still owed.
// Calls are dispatched later on the loop, never during invoke(), so a caller can rely on its
// reply never arriving while it is still inside the call.
class ChannelRegistry final {
 public:
  ChannelRegistry();
  ChannelRegistry(const ChannelRegistry&) = delete;
  ChannelRegistry& operator=(const ChannelRegistry&) = delete;
  ~ChannelRegistry();

  // A null handler removes the channel's handler.
  void setHandler(const std::string& channel, VelkinMethodHandler handler, void* userData);

  // Calls `method` on `channel`'s handler on a later turn of the loop. A channel without a
  // handler is answered "not implemented".
  void invoke(std::string channel, std::string method, std::string argumentsJson,
              ReplyDelivery deliver);

  // Answers a pending reply once; unknown (already answered) replies are ignored.
  void complete(VelkinMethodReply* reply, const MethodResult& result);

  // Drops every handler and the callers of every pending reply: nothing reaches them any more.
  void close();

  std::size_t pendingReplies() const { return pending_.size(); }

 private:
  struct Handler {
    VelkinMethodHandler function;
    void* userData;
  };

  void dispatch(const std::string& channel, const std::string& method,
                const std::string& argumentsJson, ReplyDelivery deliver);

  // Queued dispatches are bound to this object and vanish with it.
  std::unique_ptr<QObject> dispatchContext_;
  std::map<std::string, Handler> handlers_;
  std::map<VelkinMethodReply*, std::unique_ptr<VelkinMethodReply>> pending_;
  bool closed_ = false;
};

}  // namespace engine
