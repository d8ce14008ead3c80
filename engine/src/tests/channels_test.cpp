#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app_side/method_channel.h"
#include "engine/app_side/qt_event_loop.h"
#include "engine/engine_api.h"
#include "engine/plugin_api.h"
#include "engine/src/tests/engine_test_support.h"

namespace engine::testing {
namespace {

using json = nlohmann::ordered_json;

// A copy of one reply as the application sees it.
struct Received {
  VelkinReplyKind kind;
  std::optional<std::string> json;
  std::string code;
  std::string message;
};

void receive(const VelkinMethodResult* result, void* userData) {
  auto& slot = *static_cast<std::optional<Received>*>(userData);
  slot =
      Received{result->kind, result->json ? std::optional<std::string>(result->json) : std::nullopt,
               result->error_code ? result->error_code : "",
               result->error_message ? result->error_message : ""};
}

// Answers by method name, at once: "value" echoes, "fail" errs, "unknown" is not implemented,
// "later" keeps the reply for the test.
VelkinMethodReply* keptReply = nullptr;
void plugin(const char* method, const char* arguments, VelkinMethodReply* reply, void*) {
  const std::string name = method;
  if (name == "value") velkin_reply_success(reply, arguments);
  if (name == "fail") velkin_reply_error(reply, "bad-state", "it broke", R"({"why":1})");
  if (name == "fail plainly") velkin_reply_error(reply, "bad-state", "", nullptr);
  if (name == "unknown") velkin_reply_not_implemented(reply);
  if (name == "later") keptReply = reply;
}

class ChannelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureGuiApplication();
    engine_ = velkin_engine_create(project_.get());
    ASSERT_NE(engine_, nullptr);
    velkin_registrar_set_method_handler(velkin_engine_plugin_registrar(engine_, "plugin"), "plugin",
                                        &plugin, nullptr);
  }
  void TearDown() override { velkin_engine_destroy(engine_); }

  std::optional<Received> call(const char* channel, const char* method, const char* arguments) {
    std::optional<Received> received;
    velkin_engine_invoke_method(engine_, channel, method, arguments, &receive, &received);
    EXPECT_FALSE(received) << "a reply never arrives during the call";
    processEventsUntil([&] { return received.has_value(); }, 2000);
    return received;
  }

  TestProject project_;
  VelkinEngine* engine_ = nullptr;
};

TEST_F(ChannelsTest, RepliesCarryAValueAnErrorOrNotImplemented) {
  auto value = call("plugin", "value", R"({"width":1100})");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->kind, VELKIN_REPLY_SUCCESS);
  EXPECT_EQ(value->json, R"({"width":1100})");

  auto nullArguments = call("plugin", "value", nullptr);
  ASSERT_TRUE(nullArguments);
  EXPECT_EQ(nullArguments->json, "null");

  auto error = call("plugin", "fail", "null");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, VELKIN_REPLY_ERROR);
  EXPECT_EQ(error->code, "bad-state");
  EXPECT_EQ(error->message, "it broke");
  EXPECT_EQ(error->json, R"({"why":1})");

  auto plainError = call("plugin", "fail plainly", "null");
  ASSERT_TRUE(plainError);
  EXPECT_EQ(plainError->json, std::nullopt);

  auto unknown = call("plugin", "unknown", "null");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->kind, VELKIN_REPLY_NOT_IMPLEMENTED);
}

TEST_F(ChannelsTest, AChannelWithoutAHandlerAnswersNotImplemented) {
  auto noSuchChannel = call("nobody", "value", "null");
  ASSERT_TRUE(noSuchChannel);
  EXPECT_EQ(noSuchChannel->kind, VELKIN_REPLY_NOT_IMPLEMENTED);

  velkin_registrar_set_method_handler(velkin_engine_plugin_registrar(engine_, "plugin"), "plugin",
                                      nullptr, nullptr);
  auto removed = call("plugin", "value", "null");
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->kind, VELKIN_REPLY_NOT_IMPLEMENTED);
}

TEST_F(ChannelsTest, ALaterReplyArrivesOnceAndAReplyOwedAtTheEndIsDropped) {
  std::optional<Received> received;
  velkin_engine_invoke_method(engine_, "plugin", "later", "null", &receive, &received);
  ASSERT_TRUE(processEventsUntil([] { return keptReply != nullptr; }));
  EXPECT_FALSE(received);
  velkin_reply_success(std::exchange(keptReply, nullptr), "7");
  ASSERT_TRUE(received);
  EXPECT_EQ(received->json, "7");

  std::optional<Received> dropped;
  velkin_engine_invoke_method(engine_, "plugin", "later", "null", &receive, &dropped);
  ASSERT_TRUE(processEventsUntil([] { return keptReply != nullptr; }));
  // The plugin may still answer while it hears of the end; the answer goes nowhere.
  struct Ending {
    VelkinMethodReply* reply;
  } ending{std::exchange(keptReply, nullptr)};
  velkin_registrar_set_destroyed_callback(
      velkin_engine_plugin_registrar(engine_, "plugin"),
      [](void* data) { velkin_reply_success(static_cast<Ending*>(data)->reply, "1"); }, &ending);
  velkin_engine_destroy(std::exchange(engine_, nullptr));
  EXPECT_FALSE(dropped);
}

class AppChannelsTest : public ChannelsTest {
 protected:
  json await(runtime::Future<json> future) {
    processEventsUntil([&] { return future.isReady(); }, 2000);
    return future.value();
  }
  QtEventLoop loop_;
};

TEST_F(AppChannelsTest, FuturesSettleWithTheReplyOrItsError) {
  MethodChannels channels(engine_);
  EXPECT_EQ(await(channels.invoke("plugin", "value", json{{"a", 1}})), (json{{"a", 1}}));

  try {
    await(channels.invoke("plugin", "fail"));
    ADD_FAILURE() << "an error reply fails the future";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.code(), "bad-state");
    EXPECT_EQ(error.message(), "it broke");
    EXPECT_EQ(error.details(), (json{{"why", 1}}));
  }

  EXPECT_THROW(await(channels.invoke("nobody", "value")), MissingPluginError);
  EXPECT_THROW(await(channels.invoke("plugin", "unknown")), MissingPluginError);
  EXPECT_EQ(channels.pendingCalls(), 0u);
}

TEST_F(AppChannelsTest, ACoroutineResumesOnTheLoopWithTheReply) {
  MethodChannels channels(engine_);
  auto flow = [&]() -> runtime::Future<int> {
    json first = co_await channels.invoke("plugin", "value", 20);
    json second = co_await channels.invoke("plugin", "value", 22);
    co_return first.get<int>() + second.get<int>();
  };
  auto result = flow();
  processEventsUntil([&] { return result.isReady(); }, 2000);
  EXPECT_EQ(result.value(), 42);
}

}  // namespace
}  // namespace engine::testing
