#pragma once

#include <filesystem>

#include "product/src/logic/service/command_output_source.h"

namespace velkin::scan_tool {

// Listing commands replayed from two recorded outputs in files: the bytes exactly as the commands
// printed them (any line ends), decoded as UTF-8 the way the live source decodes them. Each file
// is read when its text is asked for, a named pipe without waiting for a writer that never comes.
// A file that cannot be read, is empty or is not what its command prints (not one line of it is
// read as a socket, or a process) fails that operation with a sentence that says so.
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
