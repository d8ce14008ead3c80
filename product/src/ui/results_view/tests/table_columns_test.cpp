#include "product/src/ui/results_view/table_columns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/testing/fake_settings_service.h"
#include "product/src/ui/results_view/list_layout.h"

namespace velkin {
namespace {

// The shown columns as "id:width", in their order.
std::string shownOf(const TableColumns& columns) {
  std::string text;
  for (const TableColumns::Column& column : columns.shown()) {
    if (!text.empty()) text += ' ';
    text += std::string(columnId(column.column)) + ":" + std::to_string(column.width);
  }
  return text;
}

constexpr std::string_view kDefaults =
    "port:96 protocol:88 localAddress:168 remoteAddress:176 state:108 processName:160 pid:72 "
    "user:100 portName:108";
constexpr std::string_view kEvery =
    "port:96 protocol:88 localAddress:168 remoteAddress:176 state:108 processName:160 pid:72 "
    "user:100 portName:108 bytesSent:160 bytesReceived:160";

TEST(TableColumnsTest, TheStoredArrangementReadsBackAndWhatItLeavesOutIsTheDefault) {
  const struct {
    std::optional<std::string_view> order, hidden;
    std::string_view shown;
  } cases[] = {
      {std::nullopt, std::nullopt, kDefaults},
      {"", "", kDefaults},
      // A stored arrangement from before the traffic's columns: they come after it, hidden as at
      // first; named, they are shown unless hidden.
      {"port:96,protocol:88,localAddress:168,remoteAddress:176,state:108,processName:160,pid:72,"
       "user:100,portName:108",
       "", kDefaults},
      {"bytesReceived:120,port:96", "user,portName",
       "bytesReceived:120 port:96 protocol:88 localAddress:168 remoteAddress:176 state:108 "
       "processName:160 pid:72"},
      {std::nullopt, "port,bytesSent", kDefaults.substr(8)},
      {"pid:90,port:50", std::nullopt,
       "pid:90 port:50 protocol:88 localAddress:168 remoteAddress:176 state:108 processName:160 "
       "user:100 portName:108"},
      // Widths out of range are brought into it, odd ones and unknown names passed over.
      {"port:5,pid:99999,user:x,nonsense:80,port:300", std::nullopt,
       "port:40 pid:800 user:100 protocol:88 localAddress:168 remoteAddress:176 state:108 "
       "processName:160 portName:108"},
      {std::nullopt, "user,portName,nonsense",
       "port:96 protocol:88 localAddress:168 remoteAddress:176 state:108 processName:160 pid:72"},
      // Hiding everything shows everything.
      {std::nullopt, "port,protocol,localAddress,remoteAddress,state,processName,pid,user,portName",
       kEvery},
      {"garbage,,,:,::", "", kDefaults},
  };
  for (const auto& c : cases) {
    const TableColumns columns = TableColumns::parse(c.order, c.hidden);
    EXPECT_EQ(shownOf(columns), c.shown) << c.order.value_or("<none>");
    // What is stored reads back as the same arrangement.
    EXPECT_EQ(TableColumns::parse(columns.storedOrder(), columns.storedHidden()), columns);
  }
}

TEST(TableColumnsTest, ColumnsAreResizedMovedAndHidden) {
  TableColumns columns;
  EXPECT_EQ(columns.shownWidth(), 1076) << "the default fits the default window";
  columns = columns.resized(ListColumn::process, 260).resized(ListColumn::port, 2);
  EXPECT_EQ(columns.columns()[5].width, 260);
  EXPECT_EQ(columns.columns()[0].width, TableColumns::kNarrowest);

  columns = columns.withShown(ListColumn::protocol, false);
  // Moving passes over hidden columns: port moves past the hidden protocol to after localAddress.
  columns = columns.moved(ListColumn::port, 1);
  EXPECT_EQ(shownOf(columns).substr(0, 33), "localAddress:168 port:40 remoteAd");
  columns = columns.moved(ListColumn::port, -5);
  EXPECT_EQ(shownOf(columns).substr(0, 8), "port:40 ");
  EXPECT_FALSE(columns.canMove(ListColumn::port, -1));
  EXPECT_TRUE(columns.canMove(ListColumn::port, 1));
  EXPECT_FALSE(columns.canMove(ListColumn::portName, 1));
  EXPECT_FALSE(columns.canMove(ListColumn::protocol, 1)) << "a hidden column stays where it is";

  // The last shown column cannot go.
  for (std::size_t i = 0; i < kListColumnCount; ++i) {
    columns = columns.withShown(ListColumn(i), false);
  }
  ASSERT_EQ(columns.shown().size(), 1u);
  EXPECT_EQ(columns.shown()[0].column, ListColumn::portName);
  EXPECT_EQ(columns.storedHidden(),
            "protocol,port,localAddress,remoteAddress,state,processName,pid,user,bytesSent,"
            "bytesReceived");
}

// The layout the user chose comes back at the next start; an odd stored value is the default.
TEST(ListLayoutTest, TheLayoutIsStoredAndReadBack) {
  auto settings = std::make_shared<orvane::testing::FakeSettingsService>();
  const auto containerWith = [](std::shared_ptr<orvane::testing::FakeSettingsService> store) {
    return std::make_unique<runtime::ProviderContainer>(
        std::vector<runtime::Override>{orvane::settingsServiceProvider.overrideWithValue(
            std::shared_ptr<orvane::SettingsService>(std::move(store)))});
  };
  {
    auto container = containerWith(settings);
    EXPECT_EQ(container->read(listLayoutProvider), ListLayout{});
    ListLayoutController& layout = container->notifier(listLayoutProvider);
    layout.setStyle(ListStyle::table);
    layout.setSort(ListSort::parse("-pid,port"));
    layout.setColumns(TableColumns()
                          .resized(ListColumn::user, 150)
                          .withShown(ListColumn::state, false)
                          .withShown(ListColumn::received, true)
                          .resized(ListColumn::received, 130));
    layout.setHostNames(true);
    const std::size_t writes = settings->writes.size();
    layout.setStyle(ListStyle::table);  // the same again writes nothing
    layout.setColumns(container->read(listLayoutProvider).columns);
    EXPECT_EQ(settings->writes.size(), writes);
  }
  EXPECT_EQ(settings->texts["listView"], "table");
  EXPECT_EQ(settings->texts["sort"], "-pid,port");
  EXPECT_EQ(settings->texts["hiddenColumns"], "state,bytesSent");
  EXPECT_EQ(settings->flags["resolveNames"], true);

  auto restarted = containerWith(settings);
  const ListLayout layout = restarted->read(listLayoutProvider);
  EXPECT_EQ(layout.style, ListStyle::table);
  EXPECT_EQ(layout.sort.stored(), "-pid,port");
  EXPECT_EQ(layout.columns.columns()[7].width, 150);
  EXPECT_FALSE(layout.columns.columns()[4].shown);
  EXPECT_TRUE(layout.columns.columns()[10].shown) << "a column hidden at first, shown by the user";
  EXPECT_EQ(layout.columns.columns()[10].width, 130);
  EXPECT_FALSE(layout.columns.columns()[9].shown);
  EXPECT_TRUE(layout.hostNames);

  // A column hidden at first and then only shown, nothing else changed, stays shown.
  auto shownOnly = std::make_shared<orvane::testing::FakeSettingsService>();
  containerWith(shownOnly)
      ->notifier(listLayoutProvider)
      .setColumns(TableColumns().withShown(ListColumn::sent, true));
  EXPECT_TRUE(containerWith(shownOnly)->read(listLayoutProvider).columns.columns()[9].shown);

  auto odd = std::make_shared<orvane::testing::FakeSettingsService>();
  odd->texts["listView"] = "spreadsheet";
  odd->texts["sort"] = "by size";
  odd->nonTextKeys.insert("columns");
  odd->texts["hiddenColumns"] = "*";
  EXPECT_EQ(containerWith(odd)->read(listLayoutProvider), ListLayout{});
}

}  // namespace
}  // namespace velkin
