#include "core/src/app/shell/file_location.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/src/app/shell/links.h"
#include "core/src/app/shell/tests/private_bus.h"
#include "core/src/testing/scoped_environment.h"
#include "runtime/async/run_loop.h"

namespace orvane {
namespace {

// Paths that a command line or a shell would change or take for something else: blanks, quotes,
// separators, a leading dash, percent signs, non-ASCII letters, a line break, a byte that is not
// UTF-8.
const std::vector<std::string> kOddPaths = {
    "/opt/My Tools/server.exe",
    "/srv/it's \"quoted\"/run",
    "/srv/a;b/c;rm -rf ~",
    "/home/u/-rf",
    "/home/u/--help",
    "/tmp/100% $HOME `id` #1?&=",
    "/home/j\u00fcrgen/\u041f\u0440\u043e\u0435\u043a\u0442/\u6587\u4ef6.bin",
    "/tmp/line\nbreak\ttab",
    "/tmp/latin1-\xe9",
};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The path of a file: address, decoded here independently of the code under test; nothing when
// it is not one.
std::optional<std::string> pathOf(const std::string& url) {
  constexpr std::string_view kScheme = "file://";
  if (url.rfind(kScheme, 0) != 0) return std::nullopt;
  std::string path;
  for (std::size_t i = kScheme.size(); i < url.size(); ++i) {
    const char c = url[i];
    if (static_cast<unsigned char>(c) >= 0x80 || c <= ' ') return std::nullopt;  // raw in a URL
    if (c != '%') {
      path += c;
      continue;
    }
    if (i + 2 >= url.size() || hexValue(url[i + 1]) < 0 || hexValue(url[i + 2]) < 0) {
      return std::nullopt;
    }
    path += char(hexValue(url[i + 1]) * 16 + hexValue(url[i + 2]));
    i += 2;
  }
  return path;
}

TEST(FileUrlTest, EveryPathBecomesAnAsciiAddressThatDecodesToItself) {
  EXPECT_EQ(fileUrl("/usr/bin/env"), "file:///usr/bin/env");
  EXPECT_EQ(fileUrl("/opt/My Tools/a-b_c.d~e"), "file:///opt/My%20Tools/a-b_c.d~e");
  EXPECT_EQ(fileUrl("/home/j\u00fcrgen"), "file:///home/j%C3%BCrgen");
  for (const std::string& path : kOddPaths) {
    EXPECT_EQ(pathOf(fileUrl(path)), path) << path;
  }
}

TEST(FileUrlTest, TheContainingFolderKeepsItsSlash) {
  EXPECT_EQ(containingFolder("/usr/bin/env"), "/usr/bin/");
  EXPECT_EQ(containingFolder("/init"), "/");
  EXPECT_EQ(containingFolder("/opt/My Tools/server.exe"), "/opt/My Tools/");
  EXPECT_EQ(containingFolder("relative"), "/");
}

TEST(SessionBusAddressTest, TheVariableElseTheUsersBusElseNone) {
  testing::ScopedEnvironment environment;
  const std::filesystem::path runtimeDir =
      std::filesystem::temp_directory_path() / ("velkin-bus-" + std::to_string(getpid()));
  std::filesystem::create_directories(runtimeDir);
  environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
  environment.set("XDG_RUNTIME_DIR", runtimeDir.string());
  EXPECT_EQ(sessionBusAddress(), "unix:path=/run/user/1000/bus");

  environment.set("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  EXPECT_EQ(sessionBusAddress(), "") << "no socket at $XDG_RUNTIME_DIR/bus";
  std::ofstream(runtimeDir / "bus") << "a file, not a socket";
  EXPECT_EQ(sessionBusAddress(), "");
  environment.set("XDG_RUNTIME_DIR", std::nullopt);
  EXPECT_EQ(sessionBusAddress(), "");
  std::filesystem::remove_all(runtimeDir);
}

// A file manager on that bus: it owns org.freedesktop.FileManager1 and records the arguments of
// every ShowItems call it answers. It serves on a thread of its own until it goes.
class FakeFileManager {
 public:
  struct Call {
    std::vector<std::string> uris;
    std::string startupId;
  };

  explicit FakeFileManager(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    bus_ = dbus_connection_open_private(address.c_str(), &error);
    if (bus_ && dbus_bus_register(bus_, &error)) {
      owned_ =
          dbus_bus_request_name(bus_, "org.freedesktop.FileManager1", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
    }
    dbus_error_free(&error);
    if (owned_) server_ = std::thread([this] { serve(); });
  }
  ~FakeFileManager() {
    stop_ = true;
    if (server_.joinable()) server_.join();
    if (bus_) {
      dbus_connection_close(bus_);
      dbus_connection_unref(bus_);
    }
  }
  FakeFileManager(const FakeFileManager&) = delete;
  FakeFileManager& operator=(const FakeFileManager&) = delete;

  bool serving() const { return owned_; }
  std::vector<Call> calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  void serve() {
    while (!stop_ && dbus_connection_read_write(bus_, 50)) {
      while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
        if (dbus_message_is_method_call(message, "org.freedesktop.FileManager1", "ShowItems")) {
          record(message);
          DBusMessage* reply = dbus_message_new_method_return(message);
          dbus_connection_send(bus_, reply, nullptr);
          dbus_message_unref(reply);
          dbus_connection_flush(bus_);
        }
        dbus_message_unref(message);
      }
    }
  }
  void record(DBusMessage* message) {
    Call call;
    DBusMessageIter arguments;
    if (dbus_message_iter_init(message, &arguments) &&
        dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_ARRAY) {
      DBusMessageIter uris;
      dbus_message_iter_recurse(&arguments, &uris);
      while (dbus_message_iter_get_arg_type(&uris) == DBUS_TYPE_STRING) {
        const char* uri = nullptr;
        dbus_message_iter_get_basic(&uris, &uri);
        call.uris.emplace_back(uri);
        dbus_message_iter_next(&uris);
      }
      if (dbus_message_iter_next(&arguments) &&
          dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_STRING) {
        const char* startupId = nullptr;
        dbus_message_iter_get_basic(&arguments, &startupId);
        call.startupId = startupId;
      } else {
        call.startupId = "<missing>";
      }
    }
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }

  DBusConnection* bus_ = nullptr;
  bool owned_ = false;
  std::atomic<bool> stop_ = false;
  std::thread server_;
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

// What the desktop's opener was asked to open, and what it answers.
struct FolderOpener {
  std::vector<std::string> urls;
  bool fails = false;

  std::function<runtime::Future<void>(std::string)> function() {
    return [this](std::string url) {
      urls.push_back(url);
      if (fails) {
        return runtime::makeFailedFuture<void>(
            std::make_exception_ptr(StateError("xdg-open failed for \"" + url + "\" (code 4)")));
      }
      return runtime::makeReadyFuture();
    };
  }
};

class FileLocationTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(bus_.address().empty()) << "dbus-daemon did not start"; }

  runtime::RunLoop loop_;
  testing::PrivateBus bus_;
  FolderOpener opener_;
};

TEST_F(FileLocationTest, TheFileManagerGetsEachPathAsOneAddressUnchanged) {
  FakeFileManager manager(bus_.address());
  ASSERT_TRUE(manager.serving());
  for (const std::string& path : kOddPaths) {
    loop_.wait(openFileLocation(path, bus_.address(), opener_.function()));
  }
  const auto calls = manager.calls();
  ASSERT_EQ(calls.size(), kOddPaths.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    ASSERT_EQ(calls[i].uris.size(), 1u) << kOddPaths[i];
    EXPECT_EQ(pathOf(calls[i].uris[0]), kOddPaths[i]) << calls[i].uris[0];
    EXPECT_EQ(calls[i].startupId, "");
  }
  EXPECT_TRUE(opener_.urls.empty()) << "the file manager took every path";
}

TEST_F(FileLocationTest, WithoutAFileManagerTheOpenerShowsTheFolder) {
  // The bus is there, but nobody owns the file manager's name; then no bus at all.
  for (const std::string& address :
       {bus_.address(), std::string("unix:path=/nonexistent/bus"), std::string()}) {
    opener_.urls.clear();
    loop_.wait(openFileLocation("/srv/a;b/My Server/-run", address, opener_.function()));
    ASSERT_EQ(opener_.urls.size(), 1u) << address;
    EXPECT_EQ(pathOf(opener_.urls[0]), "/srv/a;b/My Server/") << address;
  }

  // When the opener fails too, so does the whole.
  opener_.fails = true;
  auto done = openFileLocation("/usr/bin/env", bus_.address(), opener_.function());
  EXPECT_THROW(loop_.wait(done), StateError);
}

TEST_F(FileLocationTest, TheBusSaysWhyNoFileManagerTookIt) {
  try {
    callShowItems(bus_.address(), fileUrl("/usr/bin/env"));
    FAIL() << "no file manager is on the bus";
  } catch (const StateError& error) {
    EXPECT_NE(std::string(error.what()).find("org.freedesktop.FileManager1.ShowItems failed"),
              std::string::npos)
        << error.what();
    EXPECT_NE(std::string(error.what()).find("org.freedesktop.DBus.Error.ServiceUnknown"),
              std::string::npos)
        << error.what();
  }
  EXPECT_THROW(callShowItems("unix:path=/nonexistent/bus", "file:///"), StateError);
}

// The whole way with the system's own parts: the session bus from the environment, and the
// desktop's opener as a program that records its arguments.
TEST_F(FileLocationTest, ThePublicWayFallsBackToTheDesktopsOpenerWithTheFolderAsOneArgument) {
  testing::ScopedEnvironment environment;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velkin-opener-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto opener = folder / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$OPENER_LOG\"\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  environment.set("PATH", folder.string());
  environment.set("OPENER_LOG", (folder / "log").string());
  environment.set("DBUS_SESSION_BUS_ADDRESS", bus_.address());

  loop_.wait(openFileLocation("/opt/My Tools/-v;it's/server"));
  std::ifstream log(folder / "log");
  std::string count;
  std::string url;
  std::getline(log, count);
  std::getline(log, url);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(pathOf(url), "/opt/My Tools/-v;it's/");

  // With a file manager on the bus, the opener is not started.
  std::filesystem::remove(folder / "log");
  {
    FakeFileManager manager(bus_.address());
    ASSERT_TRUE(manager.serving());
    loop_.wait(openFileLocation("/opt/My Tools/-v;it's/server"));
    ASSERT_EQ(manager.calls().size(), 1u);
    EXPECT_EQ(pathOf(manager.calls()[0].uris.at(0)), "/opt/My Tools/-v;it's/server");
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "log"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orvane
