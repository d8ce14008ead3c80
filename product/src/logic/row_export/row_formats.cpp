#include "product/src/logic/row_export/row_formats.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <variant>

#include "runtime/text/utf8.h"
#include "runtime/text/visible_text.h"

namespace velkin {
namespace {

// What is written is flushed in parts of about this size: a list of 100,000 rows never waits
// whole in memory.
constexpr std::size_t kFlushSize = 64 * 1024;

// One value of a row, viewed where it lives; std::monostate when it is unknown.
using Texts = std::span<const std::string>;
using Value = std::variant<std::monostate, std::string_view, std::int64_t, bool, Texts,
                           std::vector<std::int64_t>>;

// A row's values, in the order of kRowKeys.
struct RowValues {
  std::array<Value, std::size(kRowKeys)> values;
  std::string netns, container;  // the texts that their values view
};

// The start time's text of the process the last row named: the rows of one process follow each
// other more often than not.
struct StartTimes {
  const ProcessDetails* details = nullptr;
  std::string text;

  std::string_view of(const ProcessDetails& process) {
    if (&process != details) {
      details = &process;
      text = isoUtcText(*process.startTime);
    }
    return text;
  }
};

// Fills `result`, whose texts some of its values view: it stays where it is.
void valuesOf(const PortRow& row, StartTimes& startTimes, RowValues& result) {
  const ProcessDetails* details = row.details().get();
  const auto text = [](const std::optional<std::string>& value) -> Value {
    if (!value) return std::monostate{};
    return std::string_view(*value);
  };
  const auto detail = [&](std::optional<std::string> ProcessDetails::*field) -> Value {
    return details ? text(details->*field) : Value{};
  };
  std::size_t i = 0;
  auto& values = result.values;
  values[i++] = std::string_view(row.protocol());
  values[i++] = std::string_view(row.localAddress());
  values[i++] = row.foreignAddress().empty() ? Value{} : std::string_view(row.foreignAddress());
  values[i++] = row.port();
  values[i++] = text(row.state());
  values[i++] = row.ipv6Only() ? Value(*row.ipv6Only()) : Value{};
  values[i++] = row.ownerStatus() == OwnerStatus::known ? Value(row.pid()) : Value{};
  // Every process that holds the socket, the one `pid` names first; none when no process holds
  // it any more, unknown when its holders cannot be seen.
  switch (row.ownerStatus()) {
    case OwnerStatus::known:
    case OwnerStatus::noProcess:
      values[i++] = row.holderPids();
      break;
    case OwnerStatus::notVisible:
      values[i++] = std::monostate{};
      break;
  }
  values[i++] = row.processName() ? Value(std::string_view(*row.processName())) : Value{};
  values[i++] = detail(&ProcessDetails::path);
  values[i++] = detail(&ProcessDetails::commandLine);
  values[i++] = detail(&ProcessDetails::user);
  values[i++] = detail(&ProcessDetails::description);
  values[i++] = details ? Value(Texts(details->services)) : Value{};
  if (details && details->startTime) {
    values[i++] = startTimes.of(*details);
  } else {
    values[i++] = std::monostate{};
  }
  values[i++] = row.portName() ? Value(std::string_view(*row.portName())) : Value{};
  // Where a socket of another network namespace lives; null for the system's own.
  if (const NetworkPlace* place = row.place().get()) {
    result.netns = place->namespaceText();
    values[i++] = std::string_view(result.netns);
    if (place->container) {
      result.container = place->container->shownName();
      values[i++] = std::string_view(result.container);
    } else {
      values[i++] = std::monostate{};
    }
  } else {
    values[i++] = std::monostate{};
    values[i++] = std::monostate{};
  }
  // The bytes a TCP connection has carried, where the system counts them.
  const auto bytes = [](const std::optional<std::uint64_t>& count) -> Value {
    if (!count) return std::monostate{};
    return static_cast<std::int64_t>(*count);
  };
  values[i++] = bytes(row.traffic().bytesSent);
  values[i++] = bytes(row.traffic().bytesReceived);
}

// `text` as UTF-8: itself when it is, else with U+FFFD for each malformed part.
template <typename Use>
void asUtf8(std::string_view text, const Use& use) {
  if (runtime::isValidUtf8(text)) {
    use(text);
  } else {
    use(std::string_view(runtime::decodeUtf8(text)));
  }
}

void appendNumber(std::string& out, std::int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

// The escape of a byte that a JSON string cannot hold as it is; nothing for the others.
std::string_view jsonEscapeOf(char c, char (&scratch)[6]) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  if (static_cast<unsigned char>(c) >= 0x20) return {};
  scratch[0] = '\\';
  scratch[1] = 'u';
  scratch[2] = '0';
  scratch[3] = '0';
  scratch[4] = kHex[(c >> 4) & 0xF];
  scratch[5] = kHex[c & 0xF];
  return {scratch, 6};
}

// A JSON string: quotes, backslashes and controls escaped, every other character as it is, in
// runs.
void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  asUtf8(text, [&out](std::string_view valid) {
    char scratch[6];
    std::size_t run = 0;
    for (std::size_t i = 0; i < valid.size(); ++i) {
      const std::string_view escape = jsonEscapeOf(valid[i], scratch);
      if (escape.empty()) continue;
      out.append(valid, run, i - run);
      out += escape;
      run = i + 1;
    }
    out.append(valid, run);
  });
  out += '"';
}

// A list, one item a line, indented under its key; [] when empty.
template <typename Item, typename Append>
void appendJsonList(std::string& out, std::span<const Item> items, const Append& append) {
  if (items.empty()) {
    out += "[]";
    return;
  }
  out += "[\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    out += "      ";
    append(items[i]);
    out += i + 1 < items.size() ? ",\n" : "\n";
  }
  out += "    ]";
}

void appendJsonValue(std::string& out, const Value& value) {
  if (std::holds_alternative<std::monostate>(value)) {
    out += "null";
  } else if (const auto* text = std::get_if<std::string_view>(&value)) {
    appendJsonString(out, *text);
  } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
    appendNumber(out, *number);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    out += *flag ? "true" : "false";
  } else if (const auto* texts = std::get_if<Texts>(&value)) {
    appendJsonList(out, *texts, [&out](const std::string& item) { appendJsonString(out, item); });
  } else if (const auto* numbers = std::get_if<std::vector<std::int64_t>>(&value)) {
    appendJsonList(out, std::span<const std::int64_t>(*numbers),
                   [&out](std::int64_t item) { appendNumber(out, item); });
  }
}

// The name of a row's remote address, where the names are asked for: a text or null.
Value remoteNameOf(const PortRow& row, const RowExtras& extras, std::optional<std::string>& name) {
  name = extras.remoteName(row);
  return name ? Value(std::string_view(*name)) : Value{};
}

void appendJsonObject(std::string& out, const PortRow& row, StartTimes& startTimes,
                      const RowExtras& extras) {
  RowValues fields;
  valuesOf(row, startTimes, fields);
  out += "  {\n";
  const auto member = [&out](std::string_view key, const Value& value, bool last) {
    out += "    \"";
    out += key;
    out += "\": ";
    appendJsonValue(out, value);
    out += last ? "\n" : ",\n";
  };
  for (std::size_t i = 0; i < std::size(kRowKeys); ++i) {
    member(kRowKeys[i], fields.values[i], i + 1 == std::size(kRowKeys) && !extras.remoteName);
  }
  if (extras.remoteName) {
    std::optional<std::string> name;
    member(kRemoteNameKey, remoteNameOf(row, extras, name), true);
  }
  out += "  }";
}

// Whether a spreadsheet would take `value` for a formula.
bool startsFormula(std::string_view value) {
  return !value.empty() &&
         std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos;
}

// One csv field: as it is, or quoted with its quotes doubled when it holds a comma, a quote or a
// line break; bytes that are not UTF-8 become U+FFFD, so that the whole is UTF-8 as json is.
// With `guardFormulas`, a field that would start a formula gets a leading ' and quotes.
void appendCsvField(std::string& line, std::string_view text, bool guardFormulas) {
  asUtf8(text, [&line, guardFormulas](std::string_view value) {
    const bool guarded = guardFormulas && startsFormula(value);
    if (!guarded && value.find_first_of(",\"\r\n") == std::string_view::npos) {
      line += value;
      return;
    }
    line += '"';
    if (guarded) line += '\'';
    for (const char c : value) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  });
}

void appendCsvValue(std::string& out, const Value& value, bool guardFormulas) {
  if (const auto* text = std::get_if<std::string_view>(&value)) {
    appendCsvField(out, *text, guardFormulas);
  } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
    appendNumber(out, *number);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    out += *flag ? "true" : "false";
  } else if (const auto* texts = std::get_if<Texts>(&value)) {
    std::string joined;
    for (const std::string& item : *texts) {
      if (!joined.empty()) joined += ';';
      joined += item;
    }
    appendCsvField(out, joined, guardFormulas);
  } else if (const auto* numbers = std::get_if<std::vector<std::int64_t>>(&value)) {
    for (std::size_t i = 0; i < numbers->size(); ++i) {
      if (i > 0) out += ';';
      appendNumber(out, (*numbers)[i]);
    }
  }
}

void appendCsvRecord(std::string& out, const PortRow& row, StartTimes& startTimes,
                     const RowExtras& extras) {
  RowValues fields;
  valuesOf(row, startTimes, fields);
  for (std::size_t i = 0; i < std::size(kRowKeys); ++i) {
    if (i > 0) out += ',';
    appendCsvValue(out, fields.values[i], extras.guardFormulas);
  }
  if (extras.remoteName) {
    out += ',';
    std::optional<std::string> name;
    appendCsvValue(out, remoteNameOf(row, extras, name), extras.guardFormulas);
  }
  out += "\r\n";
}

// Writes `text` out once it holds a part's worth, and empties it.
void flushPart(std::string& text, std::ostream& out, bool always = false) {
  if (!always && text.size() < kFlushSize) return;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  text.clear();
}

}  // namespace

std::string textLineOf(const PortRow& row, const std::optional<std::string>& remoteName) {
  std::string line = runtime::visibleText(row.protocol());
  line += ' ';
  line += runtime::visibleText(row.localAddress());
  if (!row.foreignAddress().empty()) {
    line += ' ';
    line += runtime::visibleText(row.foreignAddress());
    if (remoteName) {
      line += " (calls itself ";
      line += runtime::visibleText(*remoteName);
      line += ')';
    }
  }
  if (row.state()) {
    line += ' ';
    line += runtime::visibleText(*row.state());
  }
  line += " \u2014 ";
  line += row.ownerText();
  return line;
}

void writeRows(const std::vector<PortRow>& rows, RowFormat format, std::ostream& out,
               const RowExtras& extras) {
  std::string text;
  StartTimes startTimes;
  switch (format) {
    case RowFormat::text:
      for (const PortRow& row : rows) {
        text += textLineOf(row, extras.remoteName ? extras.remoteName(row) : std::nullopt);
        text += '\n';
        flushPart(text, out);
      }
      break;
    case RowFormat::csv:
      for (const std::string_view key : kRowKeys) {
        if (key != kRowKeys[0]) text += ',';
        text += key;
      }
      if (extras.remoteName) {
        text += ',';
        text += kRemoteNameKey;
      }
      text += "\r\n";
      for (const PortRow& row : rows) {
        appendCsvRecord(text, row, startTimes, extras);
        flushPart(text, out);
      }
      break;
    case RowFormat::json:
      if (rows.empty()) {
        text += "[]\n";
        break;
      }
      text += "[\n";
      for (std::size_t i = 0; i < rows.size(); ++i) {
        appendJsonObject(text, rows[i], startTimes, extras);
        text += i + 1 < rows.size() ? ",\n" : "\n";
        flushPart(text, out);
      }
      text += "]\n";
      break;
  }
  flushPart(text, out, true);
  out << std::flush;
}

std::string rowsText(const std::vector<PortRow>& rows, RowFormat format, const RowExtras& extras) {
  std::ostringstream out;
  writeRows(rows, format, out, extras);
  return out.str();
}

}  // namespace velkin
