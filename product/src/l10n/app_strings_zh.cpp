#include "product/src/l10n/app_strings.h"

namespace velkin {

// The simplified Chinese texts of the port list screen.
constinit const AppStrings kAppStringsZh = {
    .locale = orvane::OrvaneLocale::zh,
    .loading = "正在向 Windows 询问打开的端口…",
    .failedTitle = "无法读取端口列表",
    .retry = "重试",
    .noPortsTitle = "没有打开的端口",
    .noPortsSubtitle = "当前没有任何进程在监听——不寻常，但很诚实。",
    .showAll = "所有连接",
    .refresh = "刷新",
    .searchHint = "按端口、进程或 PID 搜索",
    .noMatches = "没有与搜索匹配的连接",
    .copied = "已复制",
    .live = "实时",
    .liveHint = "每秒更新列表",
    .liveUpdateFailed = "实时更新失败：",
    .copy = "复制",
    .rowActions = "行操作",
    .rowAppeared = "新增",
    .rowDeparting = "已关闭",
    .foundLineForms = {.other = {"", " 个连接"}},
};

}  // namespace velkin
