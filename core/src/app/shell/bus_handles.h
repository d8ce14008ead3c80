#pragma once

#include <dbus/dbus.h>

#include <memory>
#include <string>

// The records of libdbus that the desktop's services are asked through, each released on every
// path.
namespace orvane {

// One error record.
class BusError {
 public:
  BusError() { dbus_error_init(&error_); }
  ~BusError() { dbus_error_free(&error_); }
  BusError(const BusError&) = delete;
  BusError& operator=(const BusError&) = delete;

  DBusError* get() { return &error_; }
  std::string text() const {
    if (!dbus_error_is_set(&error_)) return "no answer";
    return std::string(error_.name) + ": " + (error_.message ? error_.message : "");
  }

 private:
  DBusError error_;
};

// A private connection is closed before its last reference goes.
struct BusConnectionClose {
  void operator()(DBusConnection* connection) const {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
  }
};
struct BusMessageUnref {
  void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
struct BusFree {
  void operator()(char* text) const { dbus_free(text); }
};

using BusConnection = std::unique_ptr<DBusConnection, BusConnectionClose>;
using BusMessage = std::unique_ptr<DBusMessage, BusMessageUnref>;

}  // namespace orvane
