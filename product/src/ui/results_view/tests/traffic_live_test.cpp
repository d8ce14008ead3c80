// The rates of live mode for a real connection of the test's: two scans of the kernel's tables,
// with a known number of bytes sent and received between them, through the view's rates.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "product/src/logic/service/linux/socket_tables.h"
#include "product/src/ui/results_view/traffic_view_model.h"
#include "runtime/system/unique_fd.h"

namespace velkin {
namespace {

using runtime::UniqueFd;

std::uint16_t portOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

void carry(int from, int to, std::size_t bytes) {
  const std::vector<char> block(bytes, 'x');
  std::thread reader([&] {
    std::vector<char> into(65536);
    for (std::size_t got = 0; got < bytes;) {
      const ssize_t n = ::recv(to, into.data(), into.size(), 0);
      if (n <= 0) return;
      got += std::size_t(n);
    }
  });
  for (std::size_t sent = 0; sent < bytes;) {
    const ssize_t n = ::send(from, block.data() + sent, bytes - sent, 0);
    ASSERT_GT(n, 0);
    sent += std::size_t(n);
  }
  reader.join();
}

const PortRow* rowOf(const std::vector<PortRow>& rows, const std::string& local,
                     const std::string& foreign) {
  for (const PortRow& row : rows) {
    if (row.localAddress() == local && row.foreignAddress() == foreign) return &row;
  }
  return nullptr;
}

TEST(TrafficLiveTest, TheRateOfARealConnectionIsWhatItCarriedBetweenTwoScans) {
  const UniqueFd listener{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener.get(), 4), 0);
  address.sin_port = htons(portOf(listener.get()));
  const UniqueFd client{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  ASSERT_EQ(::connect(client.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const UniqueFd server{::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC)};
  const std::string local = "127.0.0.1:" + std::to_string(portOf(client.get()));
  const std::string remote = "127.0.0.1:" + std::to_string(portOf(listener.get()));

  TrafficRates rates;
  const auto first = TrafficRates::Clock::now();
  const std::vector<PortRow> before = linux_sockets::socketRows();
  rates.observe(before, first);
  ASSERT_TRUE(rowOf(before, local, remote));
  EXPECT_FALSE(rates.rateOf(*rowOf(before, local, remote)));

  constexpr std::size_t kUp = 2'000'000, kDown = 500'000;
  carry(client.get(), server.get(), kUp);
  carry(server.get(), client.get(), kDown);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto second = TrafficRates::Clock::now();
  const std::vector<PortRow> after = linux_sockets::socketRows();
  rates.observe(after, second);
  const PortRow* row = rowOf(after, local, remote);
  ASSERT_TRUE(row);
  const auto rate = rates.rateOf(*row);
  ASSERT_TRUE(rate);
  // The scans are taken just before and just after their own reads: the bytes between them
  // over at least the time between them.
  const double seconds = std::chrono::duration<double>(second - first).count();
  EXPECT_GE(rate->sentPerSecond * seconds, double(kUp) * (1 - 1e-9));
  EXPECT_GE(rate->receivedPerSecond * seconds, double(kDown) * (1 - 1e-9));
  EXPECT_LT(rate->sentPerSecond * seconds, double(kUp + 65536));
  const TileTraffic tile = tileTraffic(*row, rate, kAppStringsEn);
  EXPECT_TRUE(tile.sent.starts_with("\u2191 1.9\u00A0MB \u00B7 ")) << tile.sent;
  EXPECT_TRUE(tile.sent.ends_with("/s")) << tile.sent;
  EXPECT_TRUE(tile.received.starts_with("\u2193 488\u00A0KB \u00B7 ")) << tile.received;
}

}  // namespace
}  // namespace velkin
