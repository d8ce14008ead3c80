#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Korean texts of the port list screen.
constinit const AppStrings kAppStringsKo = {
    .locale = orvane::OrvaneLocale::ko,
    .loading =
        forRowsSystem("Windows에 열린 포트를 물어보는 중…", "이 컴퓨터의 열린 포트를 읽는 중…"),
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
    .ownerNotVisible = "볼 수 없는 프로세스",
    .ownerNone = "프로세스 없음",
    .ownerUser = "사용자: ",
    .details = "세부 정보…",
    .openFileLocation = "파일 위치 열기",
    .detailsTitle = "프로세스 세부 정보",
    .fieldName = {"이름", "이름 복사"},
    .fieldPid = {"PID", "PID 복사"},
    .fieldPath = {"경로", "경로 복사"},
    .fieldCommandLine = {"명령줄", "명령줄 복사"},
    .fieldUser = {"사용자", "사용자 복사"},
    .fieldStarted = {"시작 시간", "시작 시간 복사"},
    .fieldParentPid = {"부모 PID", "부모 PID 복사"},
    .fieldDescription = {"설명", "설명 복사"},
    .fieldCompany = {"회사", "회사 복사"},
    .fieldServices = {"서비스", "서비스 복사"},
    .fieldUnit = {"systemd 유닛", "systemd 유닛 복사"},
    .needsAdministrator = "관리자 권한이 필요합니다",
    .notVisibleToYou = "볼 수 있는 권한이 없습니다",
    .unknownValue = "알 수 없음",
    .portsHeading = "이 프로세스의 포트",
    .copyPorts = "포트 복사",
    .valueShortened = {.other = {"일부만 표시: 총 ", "자, 복사하면 전체가 복사됩니다"}},
    .dateTimePattern = "yyyy. M. d. AP h:mm:ss",
    .am = "오전",
    .pm = "오후",
    .foundLineForms = {.other = {"연결 ", "개"}},
    .ending =
        {
            .entry = "프로세스 종료…",
            .title = "이 프로세스를 종료할까요?",
            .endProcess = "프로세스 종료",
            .cancel = "취소",
            .alsoChildren = {.other = {"하위 프로세스 ", "개도 함께 종료"}},
            .ended = "{name} ({pid}) 종료됨",
            .childrenLeft = {.other = {". 하위 프로세스 ", "개가 아직 실행 중입니다."}},
            .alreadyGone =
                "{name} ({pid})은(는) 이미 종료되었습니다. 아무것도 종료하지 않았습니다.",
            .replaced =
                "PID {pid}은(는) 이제 다른 프로그램의 것입니다. 아무것도 종료하지 않았습니다.",
            .stillRunning = "{name} ({pid})이(가) 아직 실행 중입니다.",
            .endNow = "지금 종료",
            .notAllowedUser = "{name}은(는) {user} 사용자로 실행 중입니다. 그 사용자나 관리자만 "
                              "다음 명령으로 종료할 수 있습니다:",
            .copyCommand = "명령 복사",
            .needsAdministrator = "{name}을(를) 종료하려면 Velkin에 관리자 권한이 필요합니다",
            .restartAsAdministrator = "관리자로 다시 시작",
            .failed = "{name}을(를) 종료하지 못했습니다: ",
            .close = "닫기",
            .systemPortNote = "이 포트는 Windows 자체의 것입니다(IIS나 WinRM 같은 웹 서버용 "
                              "HTTP.sys, SMB 등). 해당 서비스를 중지하면 포트가 해제됩니다.",
        },
};

}  // namespace velkin
