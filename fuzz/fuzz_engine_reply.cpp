// Fuzzes the reading of Docker's engine's reply: the HTTP framing (a stated length, chunks, or to
// the end) and the JSON list of containers, against what any reading must hold.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "product/src/logic/relays/docker_engine_reply.h"
#include "runtime/text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto reply = velkin::relays::parseHttpReply(text)) {
    FUZZ_CHECK(reply->status >= 0 && reply->status <= 999);
    FUZZ_CHECK(reply->body.size() <= text.size());
    FUZZ_CHECK(text.starts_with("HTTP/1."));
  }
  if (const auto containers = velkin::relays::parseEngineContainers(text)) {
    for (const velkin::relays::EngineContainer& container : *containers) {
      FUZZ_CHECK(!container.id.empty());
      FUZZ_CHECK(container.name.size() < text.size() && runtime::isValidUtf8(container.name));
      for (const velkin::relays::PublishedPort& port : container.ports) {
        FUZZ_CHECK(port.publicPort >= 1 && port.privatePort >= 1);
        for (const char c : port.type) FUZZ_CHECK(!(c >= 'A' && c <= 'Z'));
      }
    }
  }
  return 0;
}
