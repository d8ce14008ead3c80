// Fuzzes the readings of what WSL's programs print: wsl.exe's list of distributions (UTF-16LE or
// UTF-8), ss's listeners and the stat lines of /proc, against what any reading must hold.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "product/src/logic/relays/wsl_output.h"
#include "runtime/text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& name : velkin::relays::parseWslDistributions(text)) {
    FUZZ_CHECK(!name.empty());
    FUZZ_CHECK(runtime::isValidUtf8(name));
    FUZZ_CHECK(name.find_first_of("\r\n") == std::string::npos);
  }
  for (const velkin::relays::LinuxListener& listener : velkin::relays::parseSsListeners(text)) {
    FUZZ_CHECK(listener.protocol == "TCP" || listener.protocol == "UDP");
    FUZZ_CHECK(runtime::isValidUtf8(listener.localAddress));
    // The port is the number after the address's last colon.
    const std::size_t colon = listener.localAddress.find_last_of(':');
    FUZZ_CHECK(colon != std::string::npos);
    FUZZ_CHECK(std::to_string(listener.port) == listener.localAddress.substr(colon + 1) ||
               listener.localAddress.substr(colon + 1).starts_with('0'));
    for (std::size_t i = 0; i < listener.processes.size(); ++i) {
      FUZZ_CHECK(runtime::isValidUtf8(listener.processes[i].name));
      for (std::size_t j = 0; j < i; ++j) {
        FUZZ_CHECK(listener.processes[j].pid != listener.processes[i].pid);
      }
    }
  }
  for (const velkin::relays::LinuxProcessStat& stat : velkin::relays::parseProcStats(text)) {
    FUZZ_CHECK(stat.pid >= 0);
    FUZZ_CHECK(runtime::isValidUtf8(stat.commandName));
    FUZZ_CHECK(text.find(std::to_string(stat.pid)) != std::string_view::npos);
  }
  return 0;
}
