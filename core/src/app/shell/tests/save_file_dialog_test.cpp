#include "core/src/app/shell/save_file_dialog.h"

#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/src/app/shell/links.h"
#include "core/src/app/shell/tests/private_bus.h"

namespace orvane {
namespace {

// A desktop portal on the test's bus: it owns org.freedesktop.portal.Desktop, records what each
// SaveFile asked, and answers as the test set it: a file and a filter, or a cancel.
class FakePortal {
 public:
  struct Asked {
    std::string parentWindow;
    std::string title;
    std::string currentName;
    bool modal = false;
    std::vector<std::string> filters;  // "label *.ext"
  };

  FakePortal(const std::string& address, std::string uri, std::string filter, unsigned response)
      : uri_(std::move(uri)), filter_(std::move(filter)), response_(response) {
    DBusError error;
    dbus_error_init(&error);
    bus_ = dbus_connection_open_private(address.c_str(), &error);
    if (bus_ && dbus_bus_register(bus_, &error)) {
      owned_ =
          dbus_bus_request_name(bus_, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
    }
    dbus_error_free(&error);
    if (owned_) server_ = std::thread([this] { serve(); });
  }
  ~FakePortal() {
    stop_ = true;
    if (server_.joinable()) server_.join();
    if (bus_) {
      dbus_connection_close(bus_);
      dbus_connection_unref(bus_);
    }
  }
  FakePortal(const FakePortal&) = delete;
  FakePortal& operator=(const FakePortal&) = delete;

  bool serving() const { return owned_; }
  std::vector<Asked> asked() const {
    const std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  static std::string readString(DBusMessageIter* at) {
    const char* text = nullptr;
    if (dbus_message_iter_get_arg_type(at) == DBUS_TYPE_STRING) {
      dbus_message_iter_get_basic(at, &text);
    }
    return text ? text : "";
  }

  void serve() {
    while (!stop_ && dbus_connection_read_write(bus_, 50)) {
      while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
        if (dbus_message_is_method_call(message, "org.freedesktop.portal.FileChooser",
                                        "SaveFile")) {
          answer(message);
        }
        dbus_message_unref(message);
      }
    }
  }

  void answer(DBusMessage* call) {
    Asked asked;
    std::string token;
    DBusMessageIter arguments;
    dbus_message_iter_init(call, &arguments);
    asked.parentWindow = readString(&arguments);
    dbus_message_iter_next(&arguments);
    asked.title = readString(&arguments);
    dbus_message_iter_next(&arguments);
    DBusMessageIter options;
    dbus_message_iter_recurse(&arguments, &options);
    for (; dbus_message_iter_get_arg_type(&options) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&options)) {
      DBusMessageIter entry;
      dbus_message_iter_recurse(&options, &entry);
      const std::string key = readString(&entry);
      dbus_message_iter_next(&entry);
      DBusMessageIter value;
      dbus_message_iter_recurse(&entry, &value);
      if (key == "handle_token") token = readString(&value);
      if (key == "current_name") asked.currentName = readString(&value);
      if (key == "modal") {
        dbus_bool_t modal = FALSE;
        dbus_message_iter_get_basic(&value, &modal);
        asked.modal = modal;
      }
      if (key == "filters") {
        DBusMessageIter filters;
        dbus_message_iter_recurse(&value, &filters);
        for (; dbus_message_iter_get_arg_type(&filters) == DBUS_TYPE_STRUCT;
             dbus_message_iter_next(&filters)) {
          DBusMessageIter filter;
          dbus_message_iter_recurse(&filters, &filter);
          std::string text = readString(&filter);
          dbus_message_iter_next(&filter);
          DBusMessageIter patterns;
          dbus_message_iter_recurse(&filter, &patterns);
          DBusMessageIter pattern;
          dbus_message_iter_recurse(&patterns, &pattern);
          dbus_message_iter_next(&pattern);
          text += " " + readString(&pattern);
          asked.filters.push_back(text);
        }
      }
    }
    {
      const std::lock_guard lock(mutex_);
      asked_.push_back(asked);
    }
    std::string sender = dbus_message_get_sender(call) + 1;
    for (char& c : sender) {
      if (c == '.') c = '_';
    }
    const std::string path = "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
    DBusMessage* reply = dbus_message_new_method_return(call);
    const char* handle = path.c_str();
    dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &handle, DBUS_TYPE_INVALID);
    dbus_connection_send(bus_, reply, nullptr);
    dbus_message_unref(reply);

    // The user's answer, a moment later, on the request's path.
    DBusMessage* signal =
        dbus_message_new_signal(path.c_str(), "org.freedesktop.portal.Request", "Response");
    DBusMessageIter out;
    dbus_message_iter_init_append(signal, &out);
    dbus_message_iter_append_basic(&out, DBUS_TYPE_UINT32, &response_);
    DBusMessageIter results;
    dbus_message_iter_open_container(&out, DBUS_TYPE_ARRAY, "{sv}", &results);
    if (response_ == 0) {
      DBusMessageIter entry, variant, uris;
      const char* key = "uris";
      dbus_message_iter_open_container(&results, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
      dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
      dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "as", &variant);
      dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "s", &uris);
      const char* uri = uri_.c_str();
      dbus_message_iter_append_basic(&uris, DBUS_TYPE_STRING, &uri);
      dbus_message_iter_close_container(&variant, &uris);
      dbus_message_iter_close_container(&entry, &variant);
      dbus_message_iter_close_container(&results, &entry);

      DBusMessageIter filterEntry, filterVariant, filter, patterns, pattern;
      const char* filterKey = "current_filter";
      dbus_message_iter_open_container(&results, DBUS_TYPE_DICT_ENTRY, nullptr, &filterEntry);
      dbus_message_iter_append_basic(&filterEntry, DBUS_TYPE_STRING, &filterKey);
      dbus_message_iter_open_container(&filterEntry, DBUS_TYPE_VARIANT, "(sa(us))", &filterVariant);
      dbus_message_iter_open_container(&filterVariant, DBUS_TYPE_STRUCT, nullptr, &filter);
      const char* label = filter_.c_str();
      dbus_message_iter_append_basic(&filter, DBUS_TYPE_STRING, &label);
      dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &patterns);
      dbus_message_iter_open_container(&patterns, DBUS_TYPE_STRUCT, nullptr, &pattern);
      const dbus_uint32_t glob = 0;
      const char* globText = "*";
      dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &glob);
      dbus_message_iter_append_basic(&pattern, DBUS_TYPE_STRING, &globText);
      dbus_message_iter_close_container(&patterns, &pattern);
      dbus_message_iter_close_container(&filter, &patterns);
      dbus_message_iter_close_container(&filterVariant, &filter);
      dbus_message_iter_close_container(&filterEntry, &filterVariant);
      dbus_message_iter_close_container(&results, &filterEntry);
    }
    dbus_message_iter_close_container(&out, &results);
    dbus_connection_send(bus_, signal, nullptr);
    dbus_message_unref(signal);
    dbus_connection_flush(bus_);
  }

  std::string uri_;
  std::string filter_;
  dbus_uint32_t response_;
  DBusConnection* bus_ = nullptr;
  bool owned_ = false;
  std::atomic<bool> stop_ = false;
  std::thread server_;
  mutable std::mutex mutex_;
  std::vector<Asked> asked_;
};

SaveFileRequest listRequest() {
  return {.title = "Save the list",
          .suggestedName = "velkin-ports.csv",
          .types = {{"CSV for spreadsheets", "csv"}, {"JSON", "json"}},
          .ownerWindow = 0x1f};
}

class SaveFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(bus_.address().empty()) << "dbus-daemon did not start"; }
  testing::PrivateBus bus_;
};

TEST_F(SaveFileDialogTest, ThePortalAsksTheUserAndGivesTheChosenFileAndType) {
  FakePortal portal(bus_.address(), "file:///home/j%C3%BCrgen/My%20Ports/list.json", "JSON", 0);
  ASSERT_TRUE(portal.serving());
  const std::optional<SaveFileChoice> choice = askPortal(bus_.address(), listRequest());
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->path, std::filesystem::path("/home/j\u00fcrgen/My Ports/list.json"));
  EXPECT_EQ(choice->type, 1u);
  const auto asked = portal.asked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].parentWindow, "x11:1f");
  EXPECT_EQ(asked[0].title, "Save the list");
  EXPECT_EQ(asked[0].currentName, "velkin-ports.csv");
  EXPECT_TRUE(asked[0].modal);
  EXPECT_EQ(asked[0].filters,
            (std::vector<std::string>{"CSV for spreadsheets *.csv", "JSON *.json"}));
}

TEST_F(SaveFileDialogTest, ACancelledDialogChoosesNothing) {
  FakePortal portal(bus_.address(), "", "", 1);
  ASSERT_TRUE(portal.serving());
  EXPECT_EQ(askPortal(bus_.address(), listRequest()), std::nullopt);
}

// A filter the portal does not name leaves the file's extension to tell the type.
TEST_F(SaveFileDialogTest, WithoutAKnownFilterTheExtensionTellsTheType) {
  FakePortal portal(bus_.address(), "file:///tmp/ports.json", "All files", 0);
  ASSERT_TRUE(portal.serving());
  const auto choice = askPortal(bus_.address(), listRequest());
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->type, 1u);
}

TEST_F(SaveFileDialogTest, WithoutAPortalTheBusSaysWhy) {
  try {
    askPortal(bus_.address(), listRequest());
    FAIL() << "a portal answered";
  } catch (const StateError& error) {
    EXPECT_NE(std::string(error.what()).find("org.freedesktop.DBus.Error.ServiceUnknown"),
              std::string::npos)
        << error.what();
  }
}

TEST(FileUrlPathTest, OnlyLocalFileAddressesAreDecoded) {
  EXPECT_EQ(pathOfFileUrl("file:///tmp/a%20b"), "/tmp/a b");
  EXPECT_EQ(pathOfFileUrl("file://localhost/tmp/x"), "/tmp/x");
  EXPECT_EQ(pathOfFileUrl("file:///tmp/latin1-%E9"), "/tmp/latin1-\xe9");
  EXPECT_EQ(pathOfFileUrl("file://server/share/x"), std::nullopt);
  EXPECT_EQ(pathOfFileUrl("https://example.org/x"), std::nullopt);
  EXPECT_EQ(pathOfFileUrl("file:///tmp/100%"), "/tmp/100%");
}

}  // namespace
}  // namespace orvane
