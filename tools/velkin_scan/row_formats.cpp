#include "tools/velkin_scan/row_formats.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "runtime/text/utf8.h"

namespace velkin::scan_tool {
namespace {

using Json = nlohmann::ordered_json;

// A row's values by key; an unknown one is null.
Json objectOf(const PortRow& row) {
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
  // Where a socket of another network namespace lives; null for the system's own.
  const NetworkPlace* place = row.place().get();
  object["netns"] = place ? Json(place->namespaceText()) : Json(nullptr);
  object["container"] =
      place && place->container ? Json(place->container->shownName()) : Json(nullptr);
  // The bytes a TCP connection has carried, where the system counts them.
  const ConnectionTraffic& traffic = row.traffic();
  object["bytesSent"] = traffic.bytesSent ? Json(*traffic.bytesSent) : Json(nullptr);
  object["bytesReceived"] = traffic.bytesReceived ? Json(*traffic.bytesReceived) : Json(nullptr);
  return object;
}

// One csv field: as it is, or quoted with its quotes doubled when it holds a comma, a quote or a
// line break; bytes that are not UTF-8 become U+FFFD, so that the whole is UTF-8 as json is.
void appendCsvField(std::string& line, const std::string& text) {
  const std::string value = runtime::decodeUtf8(text);
  if (value.find_first_of(",\"\r\n") == std::string::npos) {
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

void writeCsv(const std::vector<PortRow>& rows, std::ostream& out) {
  std::string text;
  for (const std::string_view key : kRowKeys) {
    if (key != kRowKeys[0]) text += ',';
    text += key;
  }
  text += "\r\n";
  for (const PortRow& row : rows) {
    const Json object = objectOf(row);
    bool first = true;
    for (const std::string_view key : kRowKeys) {
      if (!first) text += ',';
      first = false;
      appendCsvField(text, csvValue(object[std::string(key)]));
    }
    text += "\r\n";
  }
  out << text;
}

}  // namespace

void writeRows(const std::vector<PortRow>& rows, RowFormat format, std::ostream& out) {
  switch (format) {
    case RowFormat::text: {
      std::string text;
      for (const PortRow& row : rows) {
        text += row.copyText();
        text += '\n';
      }
      out << text;
      break;
    }
    case RowFormat::csv:
      writeCsv(rows, out);
      break;
    case RowFormat::json: {
      Json array = Json::array();
      for (const PortRow& row : rows) array.push_back(objectOf(row));
      out << array.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
      break;
    }
  }
  out << std::flush;
}

}  // namespace velkin::scan_tool
