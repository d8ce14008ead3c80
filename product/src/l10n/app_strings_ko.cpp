#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Korean texts of the port list screen.
class AppStringsKo final : public AppStrings {
 public:
  std::string_view loading() const override { return "Windows에 열린 포트를 물어보는 중…"; }
  std::string_view failedTitle() const override { return "포트 목록을 읽지 못했습니다"; }
  std::string_view retry() const override { return "다시 시도"; }
  std::string_view noPortsTitle() const override { return "열린 포트가 없습니다"; }
  std::string_view noPortsSubtitle() const override {
    return "지금은 수신 대기 중인 포트가 없습니다 — 드문 일이지만, 솔직히 그렇습니다.";
  }
  std::string_view showAll() const override { return "모든 연결"; }
  std::string_view refresh() const override { return "새로 고침"; }
  std::string_view searchHint() const override { return "포트, 프로세스 또는 PID로 검색"; }
  std::string_view noMatches() const override { return "검색과 일치하는 연결이 없습니다"; }
  std::string_view copied() const override { return "복사됨"; }

  std::string foundLine(std::size_t count) const override {
    return "연결 " + std::to_string(count) + "개";
  }
};

}  // namespace

const AppStrings& appStringsKo() {
  static const AppStringsKo strings;
  return strings;
}

}  // namespace velkin
