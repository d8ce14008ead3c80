#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Japanese texts of the port list screen.
class AppStringsJa final : public AppStrings {
 public:
  std::string_view loading() const override {
    return "Windows に開いているポートを問い合わせています…";
  }
  std::string_view failedTitle() const override { return "ポート一覧を読み込めませんでした"; }
  std::string_view retry() const override { return "再試行"; }
  std::string_view noPortsTitle() const override { return "開いているポートはありません"; }
  std::string_view noPortsSubtitle() const override {
    return "今はどのポートも待ち受けていません — 珍しいことですが、正直な話です。";
  }
  std::string_view showAll() const override { return "すべての接続"; }
  std::string_view refresh() const override { return "更新"; }
  std::string_view searchHint() const override { return "ポート、プロセス、PID で検索"; }
  std::string_view noMatches() const override { return "検索に一致する接続がありません"; }
  std::string_view copied() const override { return "コピーしました"; }

  std::string foundLine(std::size_t count) const override {
    return std::to_string(count) + " 件の接続";
  }
};

}  // namespace

const AppStrings& appStringsJa() {
  static const AppStringsJa strings;
  return strings;
}

}  // namespace velkin
