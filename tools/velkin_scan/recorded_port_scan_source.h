#pragma once

#include <filesystem>

#include "product/src/logic/service/port_scan_source.h"

namespace velkin::scan_tool {

// A scan source that replays two recorded outputs from files: the bytes exactly as the commands
// printed them (any line ends), decoded as UTF-8 the way the live source decodes them. Each file
// is read when its text is asked for; an unreadable file fails that operation.
class RecordedPortScanSource : public PortScanSource {
 public:
  RecordedPortScanSource(std::filesystem::path netstatFile, std::filesystem::path tasklistFile);

  runtime::Future<std::string> netstat() const override;
  runtime::Future<std::string> tasklist() const override;

 private:
  std::filesystem::path netstatFile_;
  std::filesystem::path tasklistFile_;
};

}  // namespace velkin::scan_tool
