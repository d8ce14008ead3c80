#include <gtest/gtest.h>

#include "product/main/velkin_app_spec.h"

namespace velkin {
namespace {

TEST(VelkinAppSpecTest, TheProductsRecord) {
  const auto spec = velkinAppSpec();
  EXPECT_EQ(spec->id, "velkin");
  EXPECT_EQ(spec->title, "Velkin");
  EXPECT_EQ(spec->version, "0.1.0");
  EXPECT_EQ(spec->company, "Orvane");
  EXPECT_EQ(spec->siteUrl, VELKIN_EXPECTED_SITE_URL);
  EXPECT_EQ(spec->windowSize.width, 1100);
  EXPECT_EQ(spec->windowSize.height, 760);
  EXPECT_EQ(spec->minWindowSize.width, 680);
  EXPECT_EQ(spec->minWindowSize.height, 480);
  EXPECT_EQ(velkinAppSpec(), spec) << "one shared value for every reader";
}

}  // namespace
}  // namespace velkin
