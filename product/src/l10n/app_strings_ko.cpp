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
    .ownerOutsideView = "이 시스템에서 볼 수 없는 프로세스",
    .ownerNone = "프로세스 없음",
    .socketUser = "소켓을 연 사용자: {user}",
    .details = "세부 정보…",
    .openFileLocation = "파일 위치 열기",
    .fileLocationNotOpened = "파일 위치를 열 수 없습니다",
    .fileLocationNotOpenedHint =
        "이 컴퓨터의 어떤 파일 관리자도 파일을 표시하지 못했습니다. 경로를 복사해 직접 찾으세요.",
    .detailsTitle = "프로세스 세부 정보",
    .fieldName = {"이름", "이름 복사"},
    .fieldPid = {"PID", "PID 복사"},
    .fieldPath = {"경로", "경로 복사"},
    .fieldCommandLine = {"명령줄", "명령줄 복사"},
    .fieldUser = {"사용자", "사용자 복사"},
    .fieldSocketUser = {"소켓을 연 사용자", "소켓 사용자 복사"},
    .fieldStarted = {"시작 시간", "시작 시간 복사"},
    .fieldParentPid = {"부모 PID", "부모 PID 복사"},
    .fieldDescription = {"설명", "설명 복사"},
    .fieldCompany = {"회사", "회사 복사"},
    .fieldServices = {"서비스", "서비스 복사"},
    .fieldUnit = {"systemd 유닛", "systemd 유닛 복사"},
    .needsAdministrator = "관리자 권한이 필요합니다",
    .notVisibleToYou = "볼 수 있는 권한이 없습니다",
    .outsideView = "다른 PID 네임스페이스(예: 컨테이너)에 있음",
    .unknownValue = "알 수 없음",
    .portsHeading = "이 프로세스의 포트",
    .copyPorts = "포트 복사",
    .holdersHeading = "이 소켓을 가진 다른 프로세스",
    .ipv6Only = "IPv6 전용",
    .ipv6AndIpv4 = "IPv6 및 IPv4",
    .valueShortened = {.other = {"일부만 표시: 총 ", "자, 복사하면 전체가 복사됩니다"}},
    .dateTimePattern = "yyyy. M. d. AP h:mm:ss",
    .am = "오전",
    .pm = "오후",
    .foundLineForms = {.other = {"연결 ", "개"}},
    .sharedWith = {.other = {"다른 프로세스 ", "개와 공유"}},
    .moreItems = {.other = {"외 ", "개"}},
    .ending =
        {
            .entry = "프로세스 종료…",
            .title = "이 프로세스를 종료할까요?",
            .titleMany = "이 프로세스들을 종료할까요?",
            .titleNotEnded = "프로세스가 종료되지 않았습니다",
            .titleNotEndedMany = "프로세스들이 종료되지 않았습니다",
            .endProcess = "프로세스 종료",
            .cancel = "취소",
            .waiting = "{name} ({pid})이(가) 종료되기를 기다리는 중…",
            .alsoChildren = {.other = {"하위 프로세스 ", "개도 함께 종료"}},
            .alsoHolders = "같은 소켓을 가지고 있어 함께 종료됩니다",
            .keepsPort = "{name} ({pid})은(는) 종료할 수 없어 포트가 계속 열려 있습니다.",
            .portsHeadingMany = "이 프로세스들의 포트",
            .childPortsHeading = {.other = {"하위 프로세스 ", "개의 포트"}},
            .ended = "{name} ({pid}) 종료됨",
            .childrenLeft = {.other = {". 하위 프로세스 ", "개가 아직 실행 중입니다."}},
            .othersEnded = {.other = {". 다른 프로세스 ", "개도 종료됨"}},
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
            .refusedNoProcess = "이 소켓에는 알려진 프로세스가 없어 종료할 대상이 없습니다.",
            .refusedOwnProcess =
                "Velkin은 자기 자신이나 자신을 실행 중인 프로그램을 종료하지 않습니다.",
            .refusedSystemProcess = "시스템 자체의 프로세스이므로 Velkin은 종료하지 않습니다.",
            .refusedCriticalProcess =
                "이 프로세스 없이는 시스템이 동작할 수 없으므로 Velkin은 종료하지 않습니다.",
            .refusedRelayedContainer = "이 포트는 컨테이너로 전달됩니다. 중계 프로세스를 종료하면 "
                                       "전달만 끊깁니다. 컨테이너를 중지하면 포트가 해제됩니다.",
            .systemPortNote = "이 포트는 Windows 자체의 것입니다(IIS나 WinRM 같은 웹 서버용 "
                              "HTTP.sys, SMB 등). 해당 서비스를 중지하면 포트가 해제됩니다.",
        },
    .portCheck =
        {
            .checking = "포트 {port} 확인 중…",
            .notUsed = "포트 {port}을(를) 사용하는 프로그램이 없습니다.",
            .usedBy = "포트 {port}은(는) {name} ({pid})이(가) 사용 중입니다.",
            .usedByConnection = "연결입니다. ‘모든 연결’을 켜면 표시됩니다.",
            .usedNotVisible = "포트 {port}은(는) 볼 수 없는 프로세스가 사용 중입니다. 이 소켓은 "
                              "{user} 사용자가 열었습니다.",
            .usedNotVisibleNoUser = "포트 {port}은(는) 볼 수 없는 프로세스가 사용 중입니다.",
            .usedOutsideView = "포트 {port}은(는) 이 시스템에서 볼 수 없는 다른 PID "
                               "네임스페이스(예: 컨테이너)에서 실행되는 프로세스가 사용 중입니다. "
                               "이 소켓은 {user} 사용자가 열었습니다.",
            .usedOutsideViewNoUser =
                "포트 {port}은(는) 이 시스템에서 볼 수 없는 다른 PID 네임스페이스(예: "
                "컨테이너)에서 실행되는 프로세스가 사용 중입니다.",
            .usedWithoutProcess = "포트 {port}은(는) 닫힌 뒤 대기 시간이 끝나기를 기다리는 연결이 "
                                  "잡고 있습니다. 몇 분 안에 시스템이 해제합니다.",
            .heldWithoutProcess =
                "포트 {port}은(는) 어떤 프로그램도 사용하고 있지 않습니다. 시스템이 직접 사용하고 "
                "있거나(네트워크 파일 시스템이나 VPN 터널 같은 커널 서비스), 한 프로그램이 다른 "
                "프로그램에 넘겨주는 중입니다.",
            .usedUnlisted = "포트 {port}은(는) 사용 중이지만 목록에는 아직 표시되지 않습니다. 새로 "
                            "고치면 무엇이 사용 중인지 볼 수 있습니다.",
            .usedByHttpSys = "포트 {port}은(는) Windows가 사용 중입니다. HTTP.sys가 이 포트에서 "
                             "아래 주소를 처리합니다.",
            .reservedRange =
                "Windows가 포트 {first}–{last}을(를) 자체용으로 확보하고 있습니다(제외된 포트 "
                "범위로, 대개 Hyper-V, WSL 또는 Docker가 예약합니다).",
            .reservedPort = "Windows가 포트 {first}을(를) 자체용으로 확보하고 있습니다(제외된 포트 "
                            "범위로, 대개 Hyper-V, WSL 또는 Docker가 예약합니다).",
            .administeredRange = "관리자가 포트 {first}–{last}을(를) 제외했으며, Windows는 어떤 "
                                 "프로그램에도 이를 내주지 않습니다.",
            .administeredPort = "관리자가 포트 {first}을(를) 제외했으며, Windows는 어떤 "
                                "프로그램에도 이를 내주지 않습니다.",
            .refused = "시스템이 프로그램에 이 포트를 내주지 않으며 이유도 알려 주지 않습니다.",
            .needsRoot = "root만 사용할 수 있습니다. 이 시스템에서는 {first} 미만의 포트에 root "
                         "권한이 필요합니다.",
            .dynamicRange = {.other = {"이 포트는 동적 범위 {first}–{last}(",
                                       "개 포트)에 속합니다. 시스템이 이 범위에서 포트를 알아서 "
                                       "할당하므로 어떤 프로그램이든 언제든 가져갈 수 있습니다."}},
            .keptFromAutomatic = "이 포트는 자동 할당에서 제외되어 있습니다. 어떤 프로그램도 "
                                 "우연히 받지 않으며, 요청하는 프로그램은 사용할 수 있습니다.",
            .freeToUse = "어떤 프로그램이든 사용할 수 있습니다.",
            .notTried = "이 포트를 시도하지 못했습니다: ",
            .appliesTo = "적용 대상: ",
            .remediesHeading = "할 수 있는 일",
            .restartNat = "관리자로 NAT 서비스를 다시 시작하세요. 그러면 Hyper-V, WSL, Docker가 "
                          "범위를 다시 예약하며, 대개 다른 곳이 됩니다:",
            .reserveForProgram =
                "포트를 내 프로그램용으로 지키려면 NAT 서비스가 멈춘 동안 직접 제외하세요:",
            .removeExclusion = "관리자로 제외를 해제하세요:",
            .lowerUnprivilegedStart = "root로 {first}번부터의 포트를 모든 프로그램에 허용하세요:",
            .keepOutOfAutomatic = forRowsSystem("관리자로 이 포트를 동적 범위에서 빼세요:",
                                                "root로 이 포트를 자동 할당에서 제외하세요:"),
            .showHiddenOwner = "root로 이 포트를 잡고 있는 프로세스를 확인하세요:",
            .httpSysServes =
                "Windows에 내장된 웹 서버 HTTP.sys가 포트 {port}에서 다음 주소를 처리합니다:",
            .httpSysQueue = "{url}: 요청 큐 {queue}, 처리 프로세스 {process}",
            .httpSysQueueNoProcess = "{url}: 요청 큐 {queue}, 연결된 프로세스 없음",
            .httpSysReserved = "{url}: {user}용으로 예약됨",
            .httpSysAdministrator =
                "각 주소를 어떤 프로세스가 처리하는지는 관리자만 볼 수 있습니다.",
            .httpSysEnd = "그 프로세스를 종료하거나 해당 서비스를 중지하면 포트가 해제됩니다.",
        },
    .table =
        {
            .layoutChoice = "목록 보기 방식",
            .cards = "카드",
            .table = "표",
            .port = "포트",
            .protocol = "프로토콜",
            .localAddress = "로컬 주소",
            .remoteAddress = "원격 주소",
            .state = "상태",
            .process = "프로세스",
            .pid = "PID",
            .user = "사용자",
            .portName = "포트 이름",
            .sent = "보냄",
            .received = "받음",
            .columnsMenu = "열",
            .moveLeft = "왼쪽으로 이동",
            .moveRight = "오른쪽으로 이동",
            .resetColumns = "열 초기화",
            .sortedBy = "{column} 기준 {direction} 정렬",
            .thenBy = ", 그다음 {column} 기준 {direction}",
            .ascending = "오름차순",
            .descending = "내림차순",
            .defaultOrder = "수신 대기 소켓 먼저, 그다음 포트 순",
            .keyNumber = "정렬 키 {n}",
            .headerHint = "Space 또는 Enter 키로 이 열을 기준으로 정렬하고, Shift 키를 함께 누르면 "
                          "추가 정렬 키가 됩니다. 메뉴 키는 열을 보여 줍니다",
            .filter = "필터",
            .loopback = "루프백 주소",
            .showHostNames = "호스트 이름 표시",
            .remoteNamed = "{address} (자칭 {name})",
            .saveList = "목록 저장…",
            .saveTitle = "목록 저장",
            .csvFiles = "스프레드시트용 CSV",
            .jsonFiles = "JSON",
            .saved = {.other = {"", "개 행을 {file}에 저장했습니다"}},
            .saveFailed = "목록을 저장하지 못했습니다: {error}",
            .openInBrowser = "브라우저에서 열기",
        },
    .relays =
        {
            .placeContainer = "컨테이너 {container} ({runtime})",
            .placeNamespace = "네트워크 네임스페이스 {namespace}",
            .placeNamespaceOfPid = "PID {pid}의 네트워크 네임스페이스",
            .fieldContainer = {"컨테이너", "컨테이너 복사"},
            .fieldNamespace = {"네트워크 네임스페이스", "네트워크 네임스페이스 복사"},
            .fieldDistribution = {"WSL 배포판", "배포판 복사"},
            .glanceWsl = "WSL({distribution})의 {name} ({pid})을(를) 위한 중계",
            .glanceWslUnseen = "WSL 안의 서버를 위한 중계",
            .glanceContainer = "컨테이너 {container}을(를) 위한 중계",
            .glanceContainerProcess = "컨테이너 {container} 안의 {name} ({pid})을(를) 위한 중계",
            .glanceUnknown = "중계, 그 뒤에 무엇이 있는지 알 수 없음",
            .noteWsl = "{relay}은(는) WSL에서 이 포트를 전달할 뿐입니다. 이 포트를 사용하는 것은 "
                       "배포판 {distribution}의 {name} ({pid})이며, {address}에서 수신 대기합니다.",
            .noteWslUnseen = "{relay}은(는) WSL에서 이 포트를 전달할 뿐입니다. WSL 안에서는 WSL이 "
                             "이름을 알려 주지 않는 프로세스가 {address}에서 수신 대기합니다.",
            .noteWslNotAnswering = "{relay}은(는) WSL에서 이 포트를 전달할 뿐이지만, 무엇이 포트를 "
                                   "사용하는지 WSL에 물어볼 수 없었습니다: ",
            .noteWslNoListener = "{relay}은(는) WSL에서 이 포트를 전달할 뿐이지만, 지금 실행 중인 "
                                 "배포판 중 포트 {port}에서 수신 대기하는 것은 없습니다.",
            .noteDesktop = "{relay}은(는) 이 포트를 Docker Desktop의 컨테이너 {container}의 포트 "
                           "{port}(으)로 전달할 뿐입니다.",
            .noteDesktopMissing = "{relay}은(는) 이 포트를 Docker Desktop의 컨테이너로 전달합니다. "
                                  "어느 컨테이너인지는 알 수 없습니다. Docker 엔진이 "
                                  "\\\\.\\pipe\\docker_engine에서 응답하지 않습니다.",
            .noteDesktopRefused = "{relay}은(는) 이 포트를 Docker Desktop의 컨테이너로 전달합니다. "
                                  "어느 컨테이너인지는 알 수 없습니다. Docker 엔진에는 "
                                  "docker-users 그룹의 구성원만 물어볼 수 있습니다.",
            .noteDesktopNotAnswering =
                "{relay}은(는) 이 포트를 Docker Desktop의 컨테이너로 전달합니다. 어느 컨테이너인지 "
                "Docker 엔진에 물어볼 수 없었습니다: ",
            .noteDesktopNoListener = "{relay}은(는) 이 포트를 Docker Desktop으로 전달할 뿐이지만, "
                                     "포트 {port}을(를) 게시하는 실행 중인 컨테이너는 없습니다.",
            .noteProxy = "{relay}은(는) 이 포트를 컨테이너 {container} 안의 {name} ({pid})(으)로 "
                         "전달할 뿐입니다({address}).",
            .noteProxyUnseen = "{relay}은(는) 이 포트를 컨테이너 {container}(으)로 전달할 "
                               "뿐입니다({address}). 그곳의 프로세스는 볼 수 있는 권한이 없습니다.",
            .noteProxyNoListener =
                "{relay}은(는) 이 포트를 {address}(으)로 전달할 뿐이지만, 그곳에서 수신 대기하는 "
                "것 중 Velkin이 볼 수 있는 것은 없습니다.",
            .endBreaksRelay = "이것을 종료하면 전달이 끊기고 그 뒤의 서버는 계속 실행됩니다.",
            .stopContainer = "컨테이너를 중지하면 포트가 해제됩니다:",
        },
    .closing =
        {
            .entry = "연결 닫기…",
            .title = "이 연결을 닫을까요?",
            .titleNotClosed = "연결을 닫지 못했습니다",
            .localLabel = "로컬 주소",
            .remoteLabel = "원격 주소",
            .processLabel = "프로세스",
            .stateLabel = "상태",
            .keepsRunning =
                "연결은 즉시 재설정됩니다. 프로그램은 계속 실행되며 다시 연결할 수 있습니다.",
            .closeConnection = "연결 닫기",
            .closed = "{local} → {remote} 연결을 닫았습니다",
            .stillThere =
                "시스템은 {local} → {remote} 연결을 닫았다고 했지만 연결이 아직 남아 있습니다.",
            .alreadyGone =
                "{local} → {remote} 연결은 이미 닫혀 있었습니다. 아무것도 닫지 않았습니다.",
            .needsNetAdmin = "연결을 닫으려면 CAP_NET_ADMIN 기능이 필요하지만 Velkin에는 없습니다. "
                             "root로 다음 명령을 실행해 닫으세요:",
            .kernelWithoutDestroy =
                "이 시스템의 커널은 연결을 닫을 수 없습니다. CONFIG_INET_DIAG_DESTROY 없이 "
                "빌드되었습니다. 연결을 가진 프로그램을 종료하면 연결이 닫힙니다.",
            .needsAdministrator = "이 연결을 닫으려면 Velkin에 관리자 권한이 필요합니다.",
            .ipv6 = "Windows는 IPv6 연결을 스스로 닫을 수 없습니다. 연결을 가진 프로그램을 "
                    "종료하면 연결이 닫힙니다.",
            .failed = "연결을 닫지 못했습니다: ",
        },
    .administrator =
        {
            .showOwners = "소유자 보기(관리자)…",
            .ownersShown = {.other = {"Velkin을 닫을 때까지 숨겨진 소켓 ",
                                      "개의 소유자를 표시합니다."}},
            .noOwnersFound = "관리자 권한 검사에서 숨겨진 소켓의 소유자를 찾지 못했습니다.",
            .endAsAdministrator = "관리자로 종료",
            .closeAsAdministrator = "관리자로 닫기",
            .asking = "관리자 권한을 요청하는 중…",
            .ownersTitle = "볼 수 없는 소유자",
            .noPolkit = "Velkin이 관리자 권한을 요청할 수 없습니다. polkit의 pkexec가 설치되어 "
                        "있지 않습니다. 대신 root로 다음 명령을 실행하세요:",
            .noAgent = "Velkin이 관리자 권한을 요청할 수 없습니다. 이 세션에서 polkit 인증 "
                       "에이전트가 실행되고 있지 않습니다. 대신 root로 다음 명령을 실행하세요:",
            .notAuthorized = "관리자 권한을 받지 못했습니다. 대신 root로 다음 명령을 실행하세요:",
            .cancelled = "인증이 취소되었습니다. 아무것도 하지 않았습니다.",
            .helperFailed = "관리자 도우미가 실패했습니다: ",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ".",
            .perSecond = "/초",
            .field = {"트래픽", "트래픽 복사"},
            .totals = "보냄 {sent} · 받음 {received}",
            .spoken = "보냄 {sent}, 받음 {received}",
            .atRate = "{size}, 속도 {rate}",
            .noConnections = "목록에 TCP 연결이 없습니다. 수신 대기 소켓과 UDP 소켓은 바이트 수를 "
                             "세지 않습니다.",
            .udpNote = "UDP 소켓은 세지 않습니다. 시스템이 바이트 수를 기록하지 않습니다.",
            .needsAdministrator = "Windows는 관리자에게만, 그리고 그때부터만 각 연결의 바이트 수를 "
                                  "셉니다. ‘관리자로 다시 시작’을 누르면 표시됩니다.",
        },
};

}  // namespace velkin
