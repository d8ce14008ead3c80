#include "product/src/logic/parser/tasklist_parser.h"

#include "product/src/logic/parser/text_scanning.h"

namespace velkin {
namespace {

// Matches the start of `line` against ^"([^"]*)","(\d+)" (\d being 0-9 only) and stores the two
// groups. The first group cannot hold a double quote, so its end is the first quote after the
// opening one: no backtracking is needed.
bool matchTasklistLine(std::string_view line, std::string_view& name, std::string_view& pid) {
  if (line.empty() || line[0] != '"') return false;
  const std::size_t nameEnd = line.find('"', 1);
  if (nameEnd == std::string_view::npos) return false;
  if (line.substr(nameEnd, 3) != "\",\"") return false;
  const std::size_t digitsStart = nameEnd + 3;
  std::size_t digitsEnd = digitsStart;
  while (digitsEnd < line.size() && line[digitsEnd] >= '0' && line[digitsEnd] <= '9') ++digitsEnd;
  if (digitsEnd == digitsStart || digitsEnd >= line.size() || line[digitsEnd] != '"') return false;
  name = line.substr(1, nameEnd - 1);
  pid = line.substr(digitsStart, digitsEnd - digitsStart);
  return true;
}

}  // namespace

ProcessNames parseTasklist(std::string_view text) {
  ProcessNames names;
  parser_detail::LineScanner lines(text);
  std::string_view line;
  while (lines.next(line)) {
    std::string_view name;
    std::string_view pidText;
    if (!matchTasklistLine(parser_detail::trimLine(line), name, pidText)) continue;
    std::int64_t pid = 0;
    if (!parser_detail::parseDecimal(pidText, pid)) continue;                // too large
    names.insert_or_assign(pid, std::make_shared<const std::string>(name));  // last line wins
  }
  return names;
}

}  // namespace velkin
