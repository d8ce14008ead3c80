// Fuzzes the readings of a network namespace's addresses (net/fib_trie and net/if_inet6): every
// address read is one that the system's own conversions take and write back as it is.

#include <arpa/inet.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "product/src/logic/service/linux/network_namespaces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& address : velkin::linux_sockets::parseFibTrieLocal(text)) {
    in_addr parsed{};
    FUZZ_CHECK(::inet_pton(AF_INET, address.c_str(), &parsed) == 1);
    FUZZ_CHECK(text.find(address) != std::string_view::npos);
  }
  for (const std::string& address : velkin::linux_sockets::parseIfInet6(text)) {
    in6_addr parsed{};
    FUZZ_CHECK(::inet_pton(AF_INET6, address.c_str(), &parsed) == 1);
    char written[INET6_ADDRSTRLEN];
    FUZZ_CHECK(::inet_ntop(AF_INET6, &parsed, written, sizeof written) != nullptr);
    FUZZ_CHECK(address == written);
  }
  return 0;
}
