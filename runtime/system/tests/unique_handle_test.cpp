#include "runtime/system/unique_handle.h"

#include <gtest/gtest.h>

#include <utility>

namespace runtime {
namespace {

bool isOpen(HANDLE handle) {
  DWORD flags = 0;
  return ::GetHandleInformation(handle, &flags) != 0;
}

// An event object of our own to hand to the owners under test.
HANDLE makeEvent() {
  HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EXPECT_NE(event, nullptr);
  return event;
}

TEST(UniqueHandleTest, ClosesExactlyOnceWhereverOwnershipGoes) {
  HANDLE first = makeEvent();
  HANDLE second = makeEvent();
  {
    UniqueHandle a(first);
    UniqueHandle b(std::move(a));
    EXPECT_FALSE(a.valid());
    EXPECT_EQ(b.get(), first);
    EXPECT_TRUE(isOpen(first));  // the moved-from owner closed nothing

    UniqueHandle c(second);
    c = std::move(b);  // the handle c held goes; the one it takes stays
    EXPECT_FALSE(isOpen(second));
    EXPECT_TRUE(isOpen(first));
    EXPECT_EQ(c.get(), first);
  }
  EXPECT_FALSE(isOpen(first));
}

TEST(UniqueHandleTest, ReleaseHandsTheHandleBackOpen) {
  HANDLE event = makeEvent();
  {
    UniqueHandle owner(event);
    EXPECT_EQ(owner.release(), event);
    EXPECT_FALSE(owner.valid());
  }
  EXPECT_TRUE(isOpen(event));
  ::CloseHandle(event);
}

TEST(UniqueHandleTest, BothFailureValuesOwnNothing) {
  // A failed snapshot or file call gives INVALID_HANDLE_VALUE, others give null: neither may
  // reach CloseHandle, and the owner of either tells the caller the call failed.
  for (HANDLE failed : {INVALID_HANDLE_VALUE, HANDLE{nullptr}}) {
    UniqueHandle owner(failed);
    EXPECT_FALSE(owner.valid());
    EXPECT_EQ(owner.get(), nullptr);
  }
}

}  // namespace
}  // namespace runtime
