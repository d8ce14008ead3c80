#include "product/src/logic/port_check/windows/url_reservations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velkin::windows_ports {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST(UrlReservationsTest, TheAccountsOfAReservationAreNamedByTheSystem) {
  // As HTTP.sys keeps them: "GX" for the accounts that may register the address.
  const std::vector<std::string> accounts =
      accountsOfSecurityDescriptor(L"D:(A;;GX;;;NS)(A;;GX;;;WD)");
  ASSERT_THAT(accounts, SizeIs(2));
  EXPECT_THAT(accounts[0], HasSubstr("NETWORK SERVICE"));
  EXPECT_THAT(accounts[1], HasSubstr("Everyone"));
  // Only allowing entries name accounts; text that is no descriptor names none.
  EXPECT_THAT(accountsOfSecurityDescriptor(L"D:(D;;GX;;;WD)"), IsEmpty());
  EXPECT_THAT(accountsOfSecurityDescriptor(L"not a descriptor"), IsEmpty());
}

TEST(UrlReservationsTest, TheSystemsReservationsAreRead) {
  // Under Wine HTTP.sys keeps none; on Windows each has an address.
  for (const UrlReservation& reservation : readUrlReservations()) {
    EXPECT_THAT(reservation.url, ::testing::StartsWith("http"));
  }
}

}  // namespace
}  // namespace velkin::windows_ports
