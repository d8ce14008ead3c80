#include "runtime/system/unique_fd.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <utility>

namespace runtime {
namespace {

bool isOpen(int fd) {
  return ::fcntl(fd, F_GETFD) != -1;
}

// A descriptor of our own to hand to the owners under test.
int openDescriptor() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  EXPECT_GE(fd, 0);
  return fd;
}

TEST(UniqueFdTest, ClosesExactlyOnceWhereverOwnershipGoes) {
  const int first = openDescriptor();
  const int second = openDescriptor();
  {
    UniqueFd a(first);
    UniqueFd b(std::move(a));
    EXPECT_FALSE(a.valid());
    EXPECT_EQ(b.get(), first);
    EXPECT_TRUE(isOpen(first));  // the moved-from owner closed nothing

    UniqueFd c(second);
    c = std::move(b);  // the descriptor c held goes; the one it takes stays
    EXPECT_FALSE(isOpen(second));
    EXPECT_TRUE(isOpen(first));
    EXPECT_EQ(c.get(), first);
  }
  EXPECT_FALSE(isOpen(first));
}

TEST(UniqueFdTest, ReleaseKeepsTheDescriptorOpenAndCloseReportsTheResult) {
  const int fd = openDescriptor();
  {
    UniqueFd owner(fd);
    EXPECT_EQ(owner.release(), fd);
    EXPECT_FALSE(owner.valid());
  }
  EXPECT_TRUE(isOpen(fd));

  UniqueFd owner(fd);
  EXPECT_EQ(owner.close(), 0);
  EXPECT_FALSE(owner.valid());
  EXPECT_FALSE(isOpen(fd));
  EXPECT_EQ(owner.close(), -1);  // nothing left to close
}

}  // namespace
}  // namespace runtime
