// The byte counts of the test's own TCP connection, as the kernel's socket records give them.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/socket_tables.h"

namespace velkin::linux_sockets {
namespace {

std::uint16_t portOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

void sendAll(int fd, std::size_t bytes) {
  const std::vector<char> block(8192, 'x');
  while (bytes > 0) {
    const ssize_t sent = ::send(fd, block.data(), std::min(bytes, block.size()), 0);
    ASSERT_GT(sent, 0);
    bytes -= std::size_t(sent);
  }
}

void receiveAll(int fd, std::size_t bytes) {
  std::vector<char> block(8192);
  while (bytes > 0) {
    const ssize_t received = ::recv(fd, block.data(), std::min(bytes, block.size()), 0);
    ASSERT_GT(received, 0);
    bytes -= std::size_t(received);
  }
}

const PortRow* rowOf(const std::vector<PortRow>& rows, const std::string& local,
                     const std::string& foreign) {
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const PortRow& row) {
    return row.protocol() == "TCP" && row.localAddress() == local &&
           row.foreignAddress() == foreign;
  });
  return found == rows.end() ? nullptr : &*found;
}

TEST(ConnectionTrafficTest, EachEndCountsAtLeastTheBytesItSentAndReceived) {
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
  ASSERT_TRUE(server.valid());

  constexpr std::size_t kUp = 300'000, kDown = 70'000;
  std::thread reader([&] { receiveAll(server.get(), kUp); });
  sendAll(client.get(), kUp);
  reader.join();
  sendAll(server.get(), kDown);
  receiveAll(client.get(), kDown);
  // Sent bytes count once the other end has acknowledged them.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  const std::string serverEnd = "127.0.0.1:" + std::to_string(portOf(listener.get()));
  const std::string clientEnd = "127.0.0.1:" + std::to_string(portOf(client.get()));
  const std::vector<PortRow> rows = socketRows();
  const PortRow* clientRow = rowOf(rows, clientEnd, serverEnd);
  const PortRow* serverRow = rowOf(rows, serverEnd, clientEnd);
  ASSERT_TRUE(clientRow && serverRow);
  EXPECT_EQ(clientRow->traffic().gap, TrafficGap::none);
  EXPECT_GE(clientRow->traffic().bytesSent.value_or(0), kUp);
  EXPECT_GE(clientRow->traffic().bytesReceived.value_or(0), kDown);
  EXPECT_GE(serverRow->traffic().bytesSent.value_or(0), kDown);
  EXPECT_GE(serverRow->traffic().bytesReceived.value_or(0), kUp);
  // Not wildly more: the counts are the data, not the headers around it.
  EXPECT_LT(clientRow->traffic().bytesSent.value_or(0), kUp + 4096);

  // The listener itself carries nothing; without TCP information nothing is known.
  const PortRow* listening = rowOf(rows, serverEnd, "0.0.0.0:0");
  ASSERT_TRUE(listening);
  EXPECT_FALSE(listening->traffic().known());
  EXPECT_EQ(listening->traffic().gap, TrafficGap::notCounted);
  const std::vector<PortRow> without = socketRows(ScanOptions{.tcpInfo = false});
  const PortRow* unknown = rowOf(without, clientEnd, serverEnd);
  ASSERT_TRUE(unknown);
  EXPECT_FALSE(unknown->traffic().known());
  // Nor do the text tables have them.
  const std::vector<PortRow> fromText = socketRows(ScanOptions{.useNetlink = false});
  ASSERT_TRUE(rowOf(fromText, clientEnd, serverEnd));
  EXPECT_FALSE(rowOf(fromText, clientEnd, serverEnd)->traffic().known());
}

}  // namespace
}  // namespace velkin::linux_sockets
