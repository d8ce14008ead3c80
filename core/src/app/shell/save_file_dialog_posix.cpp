#include <dbus/dbus.h>

#include <cstdio>
#include <memory>
#include <new>
#include <random>
#include <utility>

#include "core/src/app/shell/bus_handles.h"
#include "core/src/app/shell/file_location.h"
#include "core/src/app/shell/links.h"
#include "core/src/app/shell/save_file_dialog.h"
#include "runtime/async/background.h"
#include "runtime/process/process.h"

namespace orvane {

namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kFileChooser = "org.freedesktop.portal.FileChooser";
constexpr const char* kRequest = "org.freedesktop.portal.Request";
constexpr int kCallTimeoutMs = 25'000;  // a portal that the bus starts first takes a while

using Connection = BusConnection;
using Message = BusMessage;

void check(dbus_bool_t done) {
  if (!done) throw std::bad_alloc();
}

// Writes the message's arguments through libdbus's iterators.
class Writer {
 public:
  explicit Writer(DBusMessageIter* at) : at_(at) {}

  void text(const std::string& value) {
    const char* data = value.c_str();
    check(dbus_message_iter_append_basic(at_, DBUS_TYPE_STRING, &data));
  }
  void number(std::uint32_t value) {
    check(dbus_message_iter_append_basic(at_, DBUS_TYPE_UINT32, &value));
  }
  void flag(bool value) {
    const dbus_bool_t data = value ? TRUE : FALSE;
    check(dbus_message_iter_append_basic(at_, DBUS_TYPE_BOOLEAN, &data));
  }
  // A container of `type` (DBUS_TYPE_ARRAY, _STRUCT, _DICT_ENTRY, _VARIANT) filled by `fill`.
  template <class Fill>
  void container(int type, const char* signature, Fill fill) {
    DBusMessageIter inner;
    check(dbus_message_iter_open_container(at_, type, signature, &inner));
    Writer writer(&inner);
    try {
      fill(writer);
    } catch (...) {
      dbus_message_iter_abandon_container(at_, &inner);
      throw;
    }
    check(dbus_message_iter_close_container(at_, &inner));
  }

 private:
  DBusMessageIter* at_;
};

// One file type as the portal takes it: (label, [(0, "*.csv")]).
void writeFilter(Writer& out, const SaveFileRequest::FileType& type) {
  out.container(DBUS_TYPE_STRUCT, nullptr, [&](Writer& filter) {
    filter.text(type.label);
    filter.container(DBUS_TYPE_ARRAY, "(us)", [&](Writer& patterns) {
      patterns.container(DBUS_TYPE_STRUCT, nullptr, [&](Writer& pattern) {
        pattern.number(0);  // a glob
        pattern.text("*." + type.extension);
      });
    });
  });
}

template <class Value>
void writeOption(Writer& options, const char* key, const char* signature, Value value) {
  options.container(DBUS_TYPE_DICT_ENTRY, nullptr, [&](Writer& entry) {
    entry.text(key);
    entry.container(DBUS_TYPE_VARIANT, signature, value);
  });
}

// The object path of the request the portal makes for `token`: the caller's unique name without
// its colon, its dots as underscores.
std::string requestPath(const char* uniqueName, const std::string& token) {
  std::string sender = uniqueName && *uniqueName == ':' ? uniqueName + 1 : "";
  for (char& c : sender) {
    if (c == '.') c = '_';
  }
  return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

// What the Response signal says: the chosen file's address and the chosen filter's label.
struct Answer {
  std::uint32_t response = 2;
  std::optional<std::string> uri;
  std::optional<std::string> filter;
};

Answer readAnswer(DBusMessage* signal) {
  Answer answer;
  DBusMessageIter arguments;
  if (!dbus_message_iter_init(signal, &arguments)) return answer;
  if (dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_UINT32) return answer;
  dbus_message_iter_get_basic(&arguments, &answer.response);
  if (!dbus_message_iter_next(&arguments) ||
      dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_ARRAY) {
    return answer;
  }
  DBusMessageIter results;
  dbus_message_iter_recurse(&arguments, &results);
  for (; dbus_message_iter_get_arg_type(&results) == DBUS_TYPE_DICT_ENTRY;
       dbus_message_iter_next(&results)) {
    DBusMessageIter entry;
    dbus_message_iter_recurse(&results, &entry);
    if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
    const char* key = nullptr;
    dbus_message_iter_get_basic(&entry, &key);
    if (!dbus_message_iter_next(&entry) ||
        dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT) {
      continue;
    }
    DBusMessageIter value;
    dbus_message_iter_recurse(&entry, &value);
    const std::string name = key ? key : "";
    if (name == "uris" && dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_ARRAY) {
      DBusMessageIter uris;
      dbus_message_iter_recurse(&value, &uris);
      if (dbus_message_iter_get_arg_type(&uris) == DBUS_TYPE_STRING) {
        const char* uri = nullptr;
        dbus_message_iter_get_basic(&uris, &uri);
        if (uri) answer.uri = uri;
      }
    } else if (name == "current_filter" &&
               dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_STRUCT) {
      DBusMessageIter filter;
      dbus_message_iter_recurse(&value, &filter);
      if (dbus_message_iter_get_arg_type(&filter) == DBUS_TYPE_STRING) {
        const char* label = nullptr;
        dbus_message_iter_get_basic(&filter, &label);
        if (label) answer.filter = label;
      }
    }
  }
  return answer;
}

// The type the user chose: the filter the dialog names, else the file's own extension, else the
// first type.
std::size_t chosenType(const SaveFileRequest& request, const std::filesystem::path& path,
                       const std::optional<std::string>& filter) {
  for (std::size_t i = 0; filter && i < request.types.size(); ++i) {
    if (request.types[i].label == *filter) return i;
  }
  const std::string extension = path.extension().string();
  for (std::size_t i = 0; i < request.types.size(); ++i) {
    if (extension == "." + request.types[i].extension) return i;
  }
  return 0;
}

// The portal's name of the window the dialog belongs to: "x11:" and its id in hexadecimal.
std::string parentWindowOf(std::uint64_t window) {
  if (window == 0) return {};
  char hex[24];
  std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(window));
  return "x11:" + std::string(hex);
}

std::string randomToken() {
  std::random_device device;
  return "velkin" + std::to_string(device());
}

// zenity or kdialog, where the desktop has no portal: the chosen path, none when cancelled.
runtime::Future<std::optional<SaveFileChoice>> askProgram(SaveFileRequest request) {
  struct Program {
    std::string name;
    std::vector<std::string> arguments;
  };
  std::vector<Program> programs;
  {
    Program zenity{"zenity",
                   {"--file-selection", "--save", "--confirm-overwrite", "--title=" + request.title,
                    "--filename=" + request.suggestedName}};
    for (const auto& type : request.types) {
      zenity.arguments.push_back("--file-filter=" + type.label + " | *." + type.extension);
    }
    programs.push_back(std::move(zenity));
    std::string filter;
    for (const auto& type : request.types) {
      if (!filter.empty()) filter += "\n";
      filter += "*." + type.extension + "|" + type.label;
    }
    programs.push_back(
        {"kdialog",
         {"--title", request.title, "--getsavefilename", request.suggestedName, filter}});
  }
  for (Program& program : programs) {
    std::string output;
    runtime::ProcessOptions options;
    options.program = program.name;
    options.arguments = std::move(program.arguments);
    options.onStdout = [&output](std::string_view chunk) { output.append(chunk); };
    int code = 0;
    try {
      code = co_await runtime::runProcess(std::move(options));
    } catch (const runtime::ProcessStartError&) {
      continue;  // not on this desktop: the next one
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    if (code != 0 || output.empty()) co_return std::nullopt;  // cancelled
    const std::filesystem::path path(output);
    co_return SaveFileChoice{path, chosenType(request, path, std::nullopt)};
  }
  throw StateError("this desktop offers no file dialog (no desktop portal, zenity or kdialog)");
}

runtime::Future<std::optional<SaveFileChoice>> ask(SaveFileRequest request) {
  const std::string bus = sessionBusAddress();
  if (!bus.empty()) {
    // The work is made before the co_await: g++ 12 destroys a temporary inside it twice.
    auto work = [bus, request] { return askPortal(bus, request); };
    runtime::Future<std::optional<SaveFileChoice>> answered =
        runtime::runInBackground(std::move(work));
    try {
      co_return co_await answered;
    } catch (const StateError&) {
      // No portal on this desktop: a program of its own.
    }
  }
  co_return co_await askProgram(std::move(request));
}

}  // namespace

std::optional<std::string> pathOfFileUrl(const std::string& url) {
  constexpr std::string_view kScheme = "file://";
  if (!url.starts_with(kScheme)) return std::nullopt;
  std::string_view rest = std::string_view(url).substr(kScheme.size());
  // file://host/path: only the local host.
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view host = rest.substr(0, slash);
  if (!host.empty() && host != "localhost") return std::nullopt;
  rest = rest.substr(slash);
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '%' && i + 2 < rest.size()) {
      unsigned value = 0;
      if (std::sscanf(std::string(rest.substr(i + 1, 2)).c_str(), "%2x", &value) == 1) {
        path += char(value);
        i += 2;
        continue;
      }
    }
    path += rest[i];
  }
  return path;
}

std::optional<SaveFileChoice> askPortal(const std::string& busAddress,
                                        const SaveFileRequest& request) {
  // libdbus would otherwise ignore SIGPIPE for the whole program.
  dbus_connection_set_change_sigpipe(FALSE);
  BusError error;
  const Connection bus(dbus_connection_open_private(busAddress.c_str(), error.get()));
  if (!bus) throw StateError("the session bus cannot be reached (" + error.text() + ")");
  dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
  if (!dbus_bus_register(bus.get(), error.get())) {
    throw StateError("the session bus did not accept a connection (" + error.text() + ")");
  }

  // The answer comes as a signal on the request's path, which is known before the call: listen
  // first, so that no answer can come before the listening.
  const std::string token = randomToken();
  std::string handle = requestPath(dbus_bus_get_unique_name(bus.get()), token);
  const auto listen = [&](const std::string& path) {
    const std::string rule = "type='signal',interface='" + std::string(kRequest) +
                             "',member='Response',path='" + path + "'";
    dbus_bus_add_match(bus.get(), rule.c_str(), nullptr);
  };
  listen(handle);

  const Message call(dbus_message_new_method_call(kPortal, kPortalPath, kFileChooser, "SaveFile"));
  if (!call) throw std::bad_alloc();
  DBusMessageIter arguments;
  dbus_message_iter_init_append(call.get(), &arguments);
  Writer out(&arguments);
  out.text(parentWindowOf(request.ownerWindow));
  out.text(request.title);
  out.container(DBUS_TYPE_ARRAY, "{sv}", [&](Writer& options) {
    writeOption(options, "handle_token", "s", [&](Writer& value) { value.text(token); });
    writeOption(options, "modal", "b", [](Writer& value) { value.flag(true); });
    writeOption(options, "current_name", "s",
                [&](Writer& value) { value.text(request.suggestedName); });
    if (!request.types.empty()) {
      writeOption(options, "filters", "a(sa(us))", [&](Writer& value) {
        value.container(DBUS_TYPE_ARRAY, "(sa(us))", [&](Writer& filters) {
          for (const auto& type : request.types) writeFilter(filters, type);
        });
      });
      writeOption(options, "current_filter", "(sa(us))",
                  [&](Writer& value) { writeFilter(value, request.types.front()); });
    }
  });

  const Message reply(dbus_connection_send_with_reply_and_block(bus.get(), call.get(),
                                                                kCallTimeoutMs, error.get()));
  if (!reply) throw StateError("the desktop portal did not answer (" + error.text() + ")");
  const char* returned = nullptr;
  if (dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_OBJECT_PATH, &returned,
                            DBUS_TYPE_INVALID) &&
      returned && handle != returned) {
    // An older portal names the request its own way.
    handle = returned;
    listen(handle);
  }

  // As long as the user takes. The answer may have come with the call's reply already.
  do {
    while (DBusMessage* next = dbus_connection_pop_message(bus.get())) {
      const Message message(next);
      if (!dbus_message_is_signal(message.get(), kRequest, "Response")) continue;
      const char* path = dbus_message_get_path(message.get());
      if (!path || handle != path) continue;
      const Answer answer = readAnswer(message.get());
      if (answer.response != 0 || !answer.uri) return std::nullopt;  // cancelled or ended
      const auto file = pathOfFileUrl(*answer.uri);
      if (!file) throw StateError("the desktop portal chose no local file (" + *answer.uri + ")");
      const std::filesystem::path chosen(*file);
      return SaveFileChoice{chosen, chosenType(request, chosen, answer.filter)};
    }
  } while (dbus_connection_read_write(bus.get(), -1));
  throw StateError("the session bus went away while the file dialog was open");
}

runtime::Future<std::optional<SaveFileChoice>> askSaveFile(SaveFileRequest request) {
  return ask(std::move(request));
}

}  // namespace orvane
