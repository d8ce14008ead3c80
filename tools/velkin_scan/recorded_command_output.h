#pragma once

#include <filesystem>

#include "product/src/logic/service/command_output_source.h"

namespace velkin::scan_tool {

// Listing commands replayed from two recorded outputs in files: the bytes exactly as the commands
// printed them (any line ends), decoded as UTF-8 the way the live source decodes them. Each file
// is read when its text is asked for; an unreadable file fails that operation.
class RecordedCommandOutput : public CommandOutputSource {
 public:
  RecordedCommandOutput(std::filesystem::path netstatFile, std::filesystem::path tasklistFile);

  runtime::Future<std::string> netstat() const override;
  runtime::Future<std::string> tasklist() const override;

 private:
  std::filesystem::path netstatFile_;
  std::filesystem::path tasklistFile_;
};

}  // namespace velkin::scan_tool
