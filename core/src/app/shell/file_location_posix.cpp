#include <dbus/dbus.h>
#include <sys/stat.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <utility>

#include "core/src/app/shell/bus_handles.h"
#include "core/src/app/shell/file_location.h"
#include "core/src/app/shell/links.h"
#include "runtime/async/background.h"

namespace orvane {

namespace {

constexpr const char* kFileManager = "org.freedesktop.FileManager1";
constexpr const char* kFileManagerPath = "/org/freedesktop/FileManager1";
constexpr int kAnswerTimeoutMs = 10'000;  // a file manager that the bus starts first takes a while

using Connection = BusConnection;
using Message = BusMessage;

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string fileUrl(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  url.reserve(url.size() + path.size() * 3);
  for (const char byte : path) {
    const auto c = static_cast<unsigned char>(byte);
    if (isUnreserved(c) || c == '/') {
      url += byte;
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

std::string containingFolder(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return "/";
  return std::string(path.substr(0, slash + 1));
}

std::string sessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
    return address;
  }
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (!runtimeDir || !*runtimeDir) return {};
  const std::string socket = std::string(runtimeDir) + "/bus";
  struct stat info {};
  if (::stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
  const std::unique_ptr<char, BusFree> escaped(dbus_address_escape_value(socket.c_str()));
  if (!escaped) throw std::bad_alloc();
  return std::string("unix:path=") + escaped.get();
}

void callShowItems(const std::string& busAddress, const std::string& url) {
  // libdbus would otherwise ignore SIGPIPE for the whole program, and for the programs it starts.
  dbus_connection_set_change_sigpipe(FALSE);
  BusError error;
  const Connection bus(dbus_connection_open_private(busAddress.c_str(), error.get()));
  if (!bus) throw StateError("the session bus cannot be reached (" + error.text() + ")");
  dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
  if (!dbus_bus_register(bus.get(), error.get())) {
    throw StateError("the session bus did not accept a connection (" + error.text() + ")");
  }

  const Message call(
      dbus_message_new_method_call(kFileManager, kFileManagerPath, kFileManager, "ShowItems"));
  if (!call) throw std::bad_alloc();
  // ShowItems(as uris, s startupId): the one file's address, and no start-up notification.
  const char* uri = url.c_str();
  const char* startupId = "";
  DBusMessageIter arguments;
  DBusMessageIter uris;
  dbus_message_iter_init_append(call.get(), &arguments);
  if (!dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING,
                                        &uris)) {
    throw std::bad_alloc();
  }
  if (!dbus_message_iter_append_basic(&uris, DBUS_TYPE_STRING, &uri)) {
    dbus_message_iter_abandon_container(&arguments, &uris);
    throw std::bad_alloc();
  }
  if (!dbus_message_iter_close_container(&arguments, &uris) ||
      !dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &startupId)) {
    throw std::bad_alloc();
  }

  const Message reply(dbus_connection_send_with_reply_and_block(bus.get(), call.get(),
                                                                kAnswerTimeoutMs, error.get()));
  if (!reply) {
    throw StateError(std::string(kFileManager) + ".ShowItems failed (" + error.text() + ")");
  }
}

runtime::Future<void> openFileLocation(
    std::string path, std::string busAddress,
    std::function<runtime::Future<void>(std::string url)> openFolder) {
  const std::string url = fileUrl(path);
  bool shown = false;
  if (!busAddress.empty()) {
    // The work is made before the co_await: g++ 12 destroys a temporary inside it twice.
    runtime::Future<void> called =
        runtime::runInBackground([busAddress, url] { callShowItems(busAddress, url); });
    try {
      co_await called;
      shown = true;
    } catch (const std::exception&) {
      // No file manager took it: the desktop's opener shows the folder instead.
    }
  }
  if (!shown) co_await openFolder(fileUrl(containingFolder(path)));
}

runtime::Future<void> openFileLocation(std::string path) {
  return openFileLocation(std::move(path), sessionBusAddress(),
                          [](std::string url) { return openUrl(std::move(url)); });
}

}  // namespace orvane
