#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/logic/row_export/row_formats.h"

// velkin-scan's command line: what it asks for, and the texts that describe it.
namespace velkin::scan_tool {

enum class Request { scan, help, version };
enum class SourceKind { native, commands };

struct Options {
  Request request = Request::scan;
  std::optional<SourceKind> source;
  std::optional<std::filesystem::path> netstatFile;
  std::optional<std::filesystem::path> tasklistFile;
  RowFormat format = RowFormat::text;
  int repeat = 1;
  bool watch = false;
  std::optional<int> intervalMs;
  // Only the rows this search finds, by the window's rule (words and terms: RowQuery).
  std::optional<std::string> search;
  // The names of remote addresses by reverse lookups.
  bool resolve = false;
};

// Reads the arguments after the program's name. --help (or -h) and --version ask for their text
// wherever they stand, and the first of them wins. Throws std::invalid_argument with the reason
// for a command line that asks for nothing it can do.
Options parseArguments(const std::vector<std::string>& arguments);

// The usage and each option, briefly, as --help prints it.
std::string_view usageText();

// "velkin-scan <version>", the version of the product's application record, and a line break.
std::string versionText();

}  // namespace velkin::scan_tool
