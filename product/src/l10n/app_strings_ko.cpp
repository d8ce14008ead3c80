#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Korean texts of the port list screen.
constinit const AppStrings kAppStringsKo = {
    .locale = orvane::OrvaneLocale::ko,
    .loading = "Windows에 열린 포트를 물어보는 중…",
    .failedTitle = "포트 목록을 읽지 못했습니다",
    .retry = "다시 시도",
    .noPortsTitle = "열린 포트가 없습니다",
    .noPortsSubtitle = "지금은 수신 대기 중인 포트가 없습니다 — 드문 일이지만, 솔직히 그렇습니다.",
    .showAll = "모든 연결",
    .refresh = "새로 고침",
    .searchHint = "포트, 프로세스 또는 PID로 검색",
    .noMatches = "검색과 일치하는 연결이 없습니다",
    .copied = "복사됨",
    .live = "실시간",
    .liveHint = "목록을 매초 업데이트합니다",
    .liveUpdateFailed = "실시간 업데이트 실패: ",
    .copy = "복사",
    .rowActions = "행 작업",
    .rowAppeared = "새 연결",
    .rowDeparting = "닫힘",
    .foundLineForms = {.other = {"연결 ", "개"}},
};

}  // namespace velkin
