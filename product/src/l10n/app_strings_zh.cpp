#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The simplified Chinese texts of the port list screen.
class AppStringsZh final : public AppStrings {
 public:
  std::string_view loading() const override { return "正在向 Windows 询问打开的端口…"; }
  std::string_view failedTitle() const override { return "无法读取端口列表"; }
  std::string_view retry() const override { return "重试"; }
  std::string_view noPortsTitle() const override { return "没有打开的端口"; }
  std::string_view noPortsSubtitle() const override {
    return "当前没有任何进程在监听——不寻常，但很诚实。";
  }
  std::string_view showAll() const override { return "所有连接"; }
  std::string_view refresh() const override { return "刷新"; }
  std::string_view searchHint() const override { return "按端口、进程或 PID 搜索"; }
  std::string_view noMatches() const override { return "没有与搜索匹配的连接"; }
  std::string_view copied() const override { return "已复制"; }

  std::string foundLine(std::size_t count) const override {
    return std::to_string(count) + " 个连接";
  }
};

}  // namespace

const AppStrings& appStringsZh() {
  static const AppStringsZh strings;
  return strings;
}

}  // namespace velkin
