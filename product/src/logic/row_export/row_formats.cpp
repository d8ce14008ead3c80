#include "product/src/logic/row_export/row_formats.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include <sstream>

#include "runtime/text/utf8.h"
#include "runtime/text/visible_text.h"

namespace velkin {
namespace {

using Json = nlohmann::ordered_json;

// A row's values by key; an unknown one is null.
Json objectOf(const PortRow& row, const RowExtras& extras) {
  const ProcessDetails* details = row.details().get();
  const auto text = [](const std::optional<std::string>& value) {
    return value ? Json(*value) : Json(nullptr);
  };
  const auto detail = [&](std::optional<std::string> ProcessDetails::*field) {
    return details ? text(details->*field) : Json(nullptr);
  };
  Json object = Json::object();
  object["protocol"] = row.protocol();
  object["localAddress"] = row.localAddress();
  object["foreignAddress"] =
      row.foreignAddress().empty() ? Json(nullptr) : Json(row.foreignAddress());
  object["port"] = row.port();
  object["state"] = text(row.state());
  object["pid"] = row.ownerStatus() == OwnerStatus::known ? Json(row.pid()) : Json(nullptr);
  // Every process that holds the socket, the one `pid` names first; none when no process holds
  // it any more, unknown when its holders cannot be seen.
  switch (row.ownerStatus()) {
    case OwnerStatus::known:
      object["holders"] = row.holderPids();
      break;
    case OwnerStatus::noProcess:
      object["holders"] = Json::array();
      break;
    case OwnerStatus::notVisible:
      object["holders"] = nullptr;
      break;
  }
  object["processName"] = row.processName() ? Json(*row.processName()) : Json(nullptr);
  object["path"] = detail(&ProcessDetails::path);
  object["commandLine"] = detail(&ProcessDetails::commandLine);
  object["user"] = detail(&ProcessDetails::user);
  object["description"] = detail(&ProcessDetails::description);
  object["services"] = details ? Json(details->services) : Json(nullptr);
  object["startTime"] =
      details && details->startTime ? Json(isoUtcText(*details->startTime)) : Json(nullptr);
  object["portName"] = row.portName() ? Json(*row.portName()) : Json(nullptr);
  // Where a socket of another network namespace lives; null for the system's own.
  const NetworkPlace* place = row.place().get();
  object["netns"] = place ? Json(place->namespaceText()) : Json(nullptr);
  object["container"] =
      place && place->container ? Json(place->container->shownName()) : Json(nullptr);
  // The bytes a TCP connection has carried, where the system counts them.
  const ConnectionTraffic& traffic = row.traffic();
  object["bytesSent"] = traffic.bytesSent ? Json(*traffic.bytesSent) : Json(nullptr);
  object["bytesReceived"] = traffic.bytesReceived ? Json(*traffic.bytesReceived) : Json(nullptr);
  if (extras.remoteName) {
    const std::optional<std::string> name = extras.remoteName(row);
    object[std::string(kRemoteNameKey)] = name ? Json(*name) : Json(nullptr);
  }
  return object;
}

// Whether a spreadsheet would take `value` for a formula.
bool startsFormula(std::string_view value) {
  return !value.empty() &&
         std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos;
}

// One csv field: as it is, or quoted with its quotes doubled when it holds a comma, a quote or a
// line break; bytes that are not UTF-8 become U+FFFD, so that the whole is UTF-8 as json is.
void appendCsvField(std::string& line, const std::string& text, bool guardFormulas) {
  std::string value = runtime::decodeUtf8(text);
  const bool guarded = guardFormulas && startsFormula(value);
  if (guarded) value.insert(value.begin(), '\'');
  if (!guarded && value.find_first_of(",\"\r\n") == std::string::npos) {
    line += value;
    return;
  }
  line += '"';
  for (const char c : value) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

std::string csvValue(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) {
    std::string joined;
    for (const Json& item : value) {
      if (!joined.empty()) joined += ';';
      joined += item.is_string() ? item.get<std::string>() : item.dump();
    }
    return joined;
  }
  return value.dump();
}

std::vector<std::string_view> keysOf(const RowExtras& extras) {
  std::vector<std::string_view> keys(std::begin(kRowKeys), std::end(kRowKeys));
  if (extras.remoteName) keys.push_back(kRemoteNameKey);
  return keys;
}

void writeCsv(const std::vector<PortRow>& rows, std::ostream& out, const RowExtras& extras) {
  const std::vector<std::string_view> keys = keysOf(extras);
  std::string text;
  for (const std::string_view key : keys) {
    if (key != keys.front()) text += ',';
    text += key;
  }
  text += "\r\n";
  for (const PortRow& row : rows) {
    const Json object = objectOf(row, extras);
    bool first = true;
    for (const std::string_view key : keys) {
      if (!first) text += ',';
      first = false;
      appendCsvField(text, csvValue(object[std::string(key)]), extras.guardFormulas);
    }
    text += "\r\n";
  }
  out << text;
}

}  // namespace

void writeRows(const std::vector<PortRow>& rows, RowFormat format, std::ostream& out,
               const RowExtras& extras) {
  switch (format) {
    case RowFormat::text: {
      std::string text;
      for (const PortRow& row : rows) {
        text += row.copyText();
        if (extras.remoteName) {
          if (const std::optional<std::string> name = extras.remoteName(row)) {
            text += " \u2192 ";
            text += runtime::visibleText(row.remoteAddress());
            text += " (calls itself ";
            text += runtime::visibleText(*name);
            text += ")";
          }
        }
        text += '\n';
      }
      out << text;
      break;
    }
    case RowFormat::csv:
      writeCsv(rows, out, extras);
      break;
    case RowFormat::json: {
      Json array = Json::array();
      for (const PortRow& row : rows) array.push_back(objectOf(row, extras));
      out << array.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
      break;
    }
  }
  out << std::flush;
}

std::string rowsText(const std::vector<PortRow>& rows, RowFormat format, const RowExtras& extras) {
  std::ostringstream out;
  writeRows(rows, format, out, extras);
  return out.str();
}

}  // namespace velkin
