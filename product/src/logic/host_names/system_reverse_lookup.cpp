#include <optional>
#include <string>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <sys/socket.h>
#endif

#include "product/src/logic/host_names/reverse_lookup.h"
#include "runtime/async/background.h"

namespace velkin {
namespace {

#ifdef _WIN32
// Winsock for the length of one lookup: the calls need it, and it counts its users.
class WinsockSession {
 public:
  WinsockSession() : ready_(::WSAStartup(MAKEWORD(2, 2), &data_) == 0) {}
  ~WinsockSession() {
    if (ready_) ::WSACleanup();
  }
  WinsockSession(const WinsockSession&) = delete;
  WinsockSession& operator=(const WinsockSession&) = delete;
  bool ready() const { return ready_; }

 private:
  WSADATA data_{};
  bool ready_;
};
#endif

// The addresses that getaddrinfo made, released on every path.
class AddressList {
 public:
  explicit AddressList(const std::string& address) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_flags = AI_NUMERICHOST;
    if (::getaddrinfo(address.c_str(), nullptr, &hints, &list_) != 0) list_ = nullptr;
  }
  ~AddressList() {
    if (list_) ::freeaddrinfo(list_);
  }
  AddressList(const AddressList&) = delete;
  AddressList& operator=(const AddressList&) = delete;
  const addrinfo* first() const { return list_; }

 private:
  addrinfo* list_ = nullptr;
};

// Blocking: the resolver may wait for the network for seconds.
std::optional<std::string> lookUp(const std::string& address) {
#ifdef _WIN32
  const WinsockSession winsock;
  if (!winsock.ready()) return std::nullopt;
#endif
  const AddressList addresses(address);
  const addrinfo* first = addresses.first();
  if (!first) return std::nullopt;
  char name[NI_MAXHOST];
  if (::getnameinfo(first->ai_addr, static_cast<socklen_t>(first->ai_addrlen), name, sizeof name,
                    nullptr, 0, NI_NAMEREQD) != 0) {
    return std::nullopt;
  }
  std::string text(name);
  if (text.empty() || text == address) return std::nullopt;
  return text;
}

class SystemReverseLookup final : public ReverseLookup {
 public:
  runtime::Future<std::optional<std::string>> nameOf(std::string address) const override {
    return ask(std::move(address));
  }

 private:
  static runtime::Future<std::optional<std::string>> ask(std::string address) {
    // The future is made before the co_await rather than as a temporary inside it: g++ 12
    // destroys a temporary of a co_await expression twice.
    auto work = [address] { return lookUp(address); };
    try {
      runtime::Future<std::optional<std::string>> answer =
          runtime::runInBackground(std::move(work));
      co_return co_await answer;
    } catch (...) {
      co_return std::nullopt;  // no thread for it: no name
    }
  }
};

}  // namespace

std::shared_ptr<const ReverseLookup> systemReverseLookup() {
  static const auto kLookup = std::make_shared<const SystemReverseLookup>();
  return kLookup;
}

}  // namespace velkin
