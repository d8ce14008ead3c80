#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Japanese texts of the port list screen.
constinit const AppStrings kAppStringsJa = {
    .locale = orvane::OrvaneLocale::ja,
    .loading = forRowsSystem("Windows に開いているポートを問い合わせています…",
                             "このコンピューターで開いているポートを読み取っています…"),
    .failedTitle = "ポート一覧を読み込めませんでした",
    .retry = "再試行",
    .noPortsTitle = "開いているポートはありません",
    .noPortsSubtitle = "今はどのポートも待ち受けていません — 珍しいことですが、正直な話です。",
    .showAll = "すべての接続",
    .refresh = "更新",
    .searchHint = "ポート、プロセス、PID で検索",
    .noMatches = "検索に一致する接続がありません",
    .copied = "コピーしました",
    .live = "ライブ",
    .liveHint = "一覧を毎秒更新します",
    .liveUpdateFailed = "ライブ更新に失敗しました：",
    .copy = "コピー",
    .rowActions = "行の操作",
    .rowAppeared = "新規",
    .rowDeparting = "終了",
    .ownerNotVisible = "表示権限のないプロセス",
    .ownerOutsideView = "このシステムから見えないプロセス",
    .ownerNone = "プロセスなし",
    .socketUser = "ソケットを開いたユーザー：{user}",
    .details = "詳細…",
    .openFileLocation = "ファイルの場所を開く",
    .fileLocationNotOpened = "ファイルの場所を開けませんでした",
    .fileLocationNotOpenedHint =
        "このコンピューターでファイルを表示したファイル "
        "マネージャーはありません。パスをコピーしてご自身で探してください。",
    .detailsTitle = "プロセスの詳細",
    .fieldName = {"名前", "名前をコピー"},
    .fieldPid = {"PID", "PID をコピー"},
    .fieldPath = {"パス", "パスをコピー"},
    .fieldCommandLine = {"コマンドライン", "コマンドラインをコピー"},
    .fieldUser = {"ユーザー", "ユーザーをコピー"},
    .fieldSocketUser = {"ソケットを開いたユーザー", "ソケットのユーザーをコピー"},
    .fieldStarted = {"開始時刻", "開始時刻をコピー"},
    .fieldParentPid = {"親 PID", "親 PID をコピー"},
    .fieldDescription = {"説明", "説明をコピー"},
    .fieldCompany = {"会社", "会社をコピー"},
    .fieldServices = {"サービス", "サービスをコピー"},
    .fieldUnit = {"systemd ユニット", "systemd ユニットをコピー"},
    .needsAdministrator = "管理者権限が必要です",
    .notVisibleToYou = "表示する権限がありません",
    .outsideView = "別の PID 名前空間内（コンテナーなど）",
    .unknownValue = "不明",
    .portsHeading = "このプロセスのポート",
    .copyPorts = "ポートをコピー",
    .holdersHeading = "このソケットを持つほかのプロセス",
    .ipv6Only = "IPv6 のみ",
    .ipv6AndIpv4 = "IPv6 と IPv4",
    .valueShortened = {.other = {"一部のみ表示：全 ", " 文字、コピーでは全体をコピーします"}},
    .dateTimePattern = "yyyy/MM/dd H:mm:ss",
    .foundLineForms = {.other = {"", " 件の接続"}},
    .sharedWith = {.other = {"ほかの ", " 個のプロセスと共有"}},
    .moreItems = {.other = {"ほか ", " 件"}},
    .ending =
        {
            .entry = "プロセスを終了…",
            .title = "このプロセスを終了しますか？",
            .titleMany = "これらのプロセスを終了しますか？",
            .titleNotEnded = "プロセスは終了していません",
            .titleNotEndedMany = "これらのプロセスは終了していません",
            .endProcess = "プロセスを終了",
            .cancel = "キャンセル",
            .waiting = "{name} ({pid}) の終了を待っています…",
            .alsoChildren = {.other = {"", " 個の子プロセスも終了する"}},
            .alsoHolders = "同じソケットを持つため、これらも終了します",
            .keepsPort = "{name} ({pid}) は終了できないため、ポートは開いたままになります。",
            .portsHeadingMany = "これらのプロセスのポート",
            .childPortsHeading = {.other = {"", " 個の子プロセスのポート"}},
            .ended = "{name} ({pid}) を終了しました",
            .childrenLeft = {.other = {"。子プロセスのうち ", " 個はまだ実行中です。"}},
            .othersEnded = {.other = {"。ほかに ", " 個のプロセスも終了しました"}},
            .alreadyGone = "{name} ({pid}) はすでに終了していました。何も終了していません。",
            .replaced = "PID {pid} は現在ほかのプログラムのものです。何も終了していません。",
            .stillRunning = "{name} ({pid}) はまだ実行中です。",
            .endNow = "今すぐ終了",
            .notAllowedUser = "{name} は {user} "
                              "として実行されています。終了できるのはそのユーザーか管理者だけで、次"
                              "のコマンドを使います：",
            .copyCommand = "コマンドをコピー",
            .needsAdministrator = "{name} を終了するには Velkin に管理者権限が必要です",
            .restartAsAdministrator = "管理者として再起動",
            .failed = "{name} を終了できませんでした：",
            .close = "閉じる",
            .refusedNoProcess =
                "このソケットには既知のプロセスがないため、終了するものがありません。",
            .refusedOwnProcess =
                "Velkin は自分自身や、自分を実行しているプログラムを終了しません。",
            .refusedSystemProcess = "これはシステム自身のプロセスのため、Velkin は終了しません。",
            .refusedCriticalProcess =
                "このプロセスがないとシステムが動作しないため、Velkin は終了しません。",
            .refusedRelayedContainer =
                "このポートはコンテナーへ転送されています。転送役を終了しても転送が途切れるだけです"
                "。コンテナーを停止するとポートが解放されます。",
            .systemPortNote =
                "このポートは Windows 自体のものです（IIS や WinRM などの Web サーバー用の "
                "HTTP.sys、SMB など）。そのサービスを停止するとポートが解放されます。",
        },
    .portCheck =
        {
            .checking = "ポート {port} を確認しています…",
            .notUsed = "ポート {port} を使っているプログラムはありません。",
            .usedBy = "ポート {port} は {name} ({pid}) が使っています。",
            .usedByConnection = "これは接続です。「すべての接続」をオンにすると表示されます。",
            .usedNotVisible =
                "ポート {port} は、表示権限のないプロセスが使っています。そのソケットを開いたのは "
                "{user} です。",
            .usedNotVisibleNoUser = "ポート {port} は、表示権限のないプロセスが使っています。",
            .usedOutsideView = "ポート {port} は、このシステムからは見えない別の PID "
                               "名前空間（コンテナーなど）で動くプロセスが使っています。そのソケッ"
                               "トを開いたのは {user} です。",
            .usedOutsideViewNoUser = "ポート {port} は、このシステムからは見えない別の PID "
                                     "名前空間（コンテナーなど）で動くプロセスが使っています。",
            .usedWithoutProcess = "ポート {port} "
                                  "は、閉じられて待機時間が過ぎるのを待っている接続が保持しています"
                                  "。数分以内にシステムが解放します。",
            .heldWithoutProcess =
                "ポート {port} はどのプログラムも保持していません。システム自身（ネットワーク "
                "ファイル システムや VPN "
                "トンネルなどのカーネルのサービス）が保持しているか、あるプログラムが別のプログラム"
                "に渡している途中です。",
            .usedUnlisted = "ポート {port} "
                            "は使用中ですが、一覧にはまだ表示されていません。更新すると、何が使って"
                            "いるかがわかります。",
            .usedByHttpSys = "ポート {port} は Windows が使っています。HTTP.sys "
                             "がこのポートで下のアドレスを処理しています。",
            .reservedRange = "Windows はポート {first}–{last} "
                             "を自分用に確保しています（除外ポート範囲で、多くの場合 "
                             "Hyper-V、WSL、Docker が予約しています）。",
            .reservedPort =
                "Windows はポート {first} を自分用に確保しています（除外ポート範囲で、多くの場合 "
                "Hyper-V、WSL、Docker が予約しています）。",
            .administeredRange = "管理者がポート {first}–{last} を除外しているため、Windows "
                                 "はどのプログラムにもこれらを使わせません。",
            .administeredPort = "管理者がポート {first} を除外しているため、Windows "
                                "はどのプログラムにもこのポートを使わせません。",
            .refused = "システムはプログラムにこのポートを使わせず、理由も示しません。",
            .needsRoot = "このポートを使えるのは root だけです。このシステムでは、{first} "
                         "未満のポートに root 権限が必要です。",
            .dynamicRange =
                {.other = {"このポートは動的範囲 {first}–{last}（",
                           " ポート）に含まれます。システムはこの範囲から自動でポートを割り当てるた"
                           "め、どのプログラムがいつ使ってもおかしくありません。"}},
            .keptFromAutomatic =
                "このポートは自動割り当てから除外されています。偶然どこかのプログラムに割り当てられ"
                "ることはなく、明示的に求めたプログラムは使えます。",
            .freeToUse = "どのプログラムでも使えます。",
            .notTried = "このポートを試せませんでした：",
            .appliesTo = "対象：",
            .remediesHeading = "できること",
            .restartNat = "管理者として NAT サービスを再起動します。すると Hyper-V、WSL、Docker "
                          "が範囲を予約し直し、たいていは別の場所になります：",
            .reserveForProgram = "ポートを自分のプログラム用に確保するには、NAT "
                                 "サービスの停止中に自分で除外します：",
            .removeExclusion = "管理者として除外を解除します：",
            .lowerUnprivilegedStart =
                "root として、{first} 以上のポートをすべてのプログラムに許可します：",
            .keepOutOfAutomatic =
                forRowsSystem("管理者として、このポートを動的範囲から外します：",
                              "root として、このポートを自動割り当てから除外します："),
            .showHiddenOwner = "root として、このポートを使っているプロセスを確認します：",
            .httpSysServes = "Windows に組み込まれた Web サーバー HTTP.sys が、ポート {port} "
                             "で次のアドレスを処理しています：",
            .httpSysQueue = "{url}：要求キュー {queue}、処理しているのは {process}",
            .httpSysQueueNoProcess = "{url}：要求キュー {queue}、接続しているプロセスなし",
            .httpSysReserved = "{url}：{user} 用に予約済み",
            .httpSysAdministrator =
                "各アドレスをどのプロセスが処理しているかは、管理者にしか見えません。",
            .httpSysEnd =
                "そのプロセスを終了するか、そのサービスを停止すると、ポートが解放されます。",
        },
    .table =
        {
            .layoutChoice = "一覧の表示形式",
            .cards = "カード",
            .table = "表",
            .port = "ポート",
            .protocol = "プロトコル",
            .localAddress = "ローカル アドレス",
            .remoteAddress = "リモート アドレス",
            .state = "状態",
            .process = "プロセス",
            .pid = "PID",
            .user = "ユーザー",
            .portName = "ポート名",
            .sent = "送信",
            .received = "受信",
            .columnsMenu = "列",
            .moveLeft = "左へ移動",
            .moveRight = "右へ移動",
            .resetColumns = "列を元に戻す",
            .sortedBy = "{column}の{direction}で並べ替え",
            .thenBy = "、次に{column}の{direction}",
            .ascending = "昇順",
            .descending = "降順",
            .defaultOrder = "待ち受け中のソケットが先、次にポート順",
            .keyNumber = "並べ替えキー {n}",
            .headerHint = "Space キーまたは Enter キーでこの列で並べ替えます。Shift "
                          "キーを押すと追加のキーになります。Menu キーで列を表示します",
            .filter = "フィルター",
            .loopback = "ループバック アドレス",
            .showHostNames = "ホスト名を表示",
            .remoteNamed = "{address}（自称 {name}）",
            .saveList = "一覧を保存…",
            .saveTitle = "一覧を保存",
            .csvFiles = "表計算ソフト用 CSV",
            .jsonFiles = "JSON",
            .saved = {.other = {"", " 行を {file} に保存しました"}},
            .saveFailed = "一覧を保存できませんでした：{error}",
            .openInBrowser = "ブラウザーで開く",
        },
    .relays =
        {
            .placeContainer = "コンテナー {container} ({runtime})",
            .placeNamespace = "ネットワーク名前空間 {namespace}",
            .placeNamespaceOfPid = "PID {pid} のネットワーク名前空間",
            .fieldContainer = {"コンテナー", "コンテナーをコピー"},
            .fieldNamespace = {"ネットワーク名前空間", "ネットワーク名前空間をコピー"},
            .fieldDistribution = {"WSL ディストリビューション", "ディストリビューションをコピー"},
            .glanceWsl = "WSL ({distribution}) の {name} ({pid}) への中継",
            .glanceWslUnseen = "WSL 内のサーバーへの中継",
            .glanceContainer = "コンテナー {container} への中継",
            .glanceContainerProcess = "コンテナー {container} の {name} ({pid}) への中継",
            .glanceUnknown = "中継。その先にあるものは不明です",
            .noteWsl =
                "{relay} は WSL "
                "からこのポートを中継しているだけです。ポートを使っているのはディストリビューション"
                " {distribution} の {name} ({pid}) で、{address} で待ち受けています。",
            .noteWslUnseen = "{relay} は WSL からこのポートを中継しているだけです。WSL 内では、WSL "
                             "が名前を示さないプロセスが {address} で待ち受けています。",
            .noteWslNotAnswering =
                "{relay} は WSL からこのポートを中継しているだけですが、何がポートを使っているかを "
                "WSL に問い合わせられませんでした：",
            .noteWslNoListener = "{relay} は WSL "
                                 "からこのポートを中継しているだけですが、実行中のディストリビュー"
                                 "ションでポート {port} を待ち受けているものは今ありません。",
            .noteDesktop = "{relay} は Docker Desktop のコンテナー {container} のポート {port} "
                           "へこのポートを中継しているだけです。",
            .noteDesktopMissing = "{relay} はこのポートを Docker Desktop "
                                  "のコンテナーへ中継しています。どのコンテナーかは不明です。Docker"
                                  " エンジンが \\\\.\\pipe\\docker_engine で応答しません。",
            .noteDesktopRefused =
                "{relay} はこのポートを Docker Desktop "
                "のコンテナーへ中継しています。どのコンテナーかは不明です。Docker "
                "エンジンに問い合わせられるのは docker-users グループのメンバーだけです。",
            .noteDesktopNotAnswering = "{relay} はこのポートを Docker Desktop "
                                       "のコンテナーへ中継しています。どのコンテナーかを Docker "
                                       "エンジンに問い合わせられませんでした：",
            .noteDesktopNoListener =
                "{relay} は Docker Desktop へこのポートを中継しているだけですが、ポート {port} "
                "を公開している実行中のコンテナーはありません。",
            .noteProxy = "{relay} はコンテナー {container} の {name} ({pid}) "
                         "へこのポートを中継しているだけです ({address})。",
            .noteProxyUnseen =
                "{relay} はコンテナー {container} へこのポートを中継しているだけです "
                "({address})。そこのプロセスを表示する権限がありません。",
            .noteProxyNoListener = "{relay} は {address} "
                                   "へこのポートを中継しているだけですが、そこで待ち受けているもの"
                                   "は Velkin からは見えません。",
            .endBreaksRelay = "これを終了すると中継が途切れ、その先のサーバーは動き続けます。",
            .stopContainer = "コンテナーを停止するとポートが解放されます：",
        },
    .closing =
        {
            .entry = "接続を閉じる…",
            .title = "この接続を閉じますか？",
            .titleNotClosed = "接続は閉じられませんでした",
            .localLabel = "ローカル アドレス",
            .remoteLabel = "リモート アドレス",
            .processLabel = "プロセス",
            .stateLabel = "状態",
            .keepsRunning =
                "接続はすぐにリセットされます。プログラムは動き続け、再び接続することがあります。",
            .closeConnection = "接続を閉じる",
            .closed = "接続 {local} → {remote} を閉じました",
            .stillThere = "システムは接続 {local} → {remote} "
                          "を閉じたと応答しましたが、接続はまだ残っています。",
            .alreadyGone = "接続 {local} → {remote} はすでに閉じていました。何も閉じていません。",
            .needsNetAdmin = "接続を閉じるには CAP_NET_ADMIN ケーパビリティが必要ですが、Velkin "
                             "にはありません。root として次のコマンドで閉じてください：",
            .kernelWithoutDestroy =
                "このシステムのカーネルは接続を閉じられません。CONFIG_INET_DIAG_DESTROY "
                "なしでビルドされています。接続を持つプログラムを終了すると接続は閉じます。",
            .needsAdministrator = "この接続を閉じるには Velkin に管理者権限が必要です。",
            .ipv6 =
                "Windows は IPv6 "
                "接続を自分では閉じられません。接続を持つプログラムを終了すると接続は閉じます。",
            .failed = "接続を閉じられませんでした：",
        },
    .administrator =
        {
            .showOwners = "所有者を表示（管理者）…",
            .ownersShown = {.other = {"Velkin を閉じるまで、非表示だった ",
                                      " 個のソケットの所有者を表示します。"}},
            .noOwnersFound =
                "管理者としてのスキャンでは、非表示のソケットの所有者は見つかりませんでした。",
            .endAsAdministrator = "管理者として終了",
            .closeAsAdministrator = "管理者として閉じる",
            .asking = "管理者権限を要求しています…",
            .ownersTitle = "表示権限のない所有者",
            .noPolkit = "Velkin は管理者権限を要求できません。polkit の pkexec "
                        "がインストールされていません。代わりに root "
                        "として次のコマンドを実行してください：",
            .noAgent = "Velkin は管理者権限を要求できません。このセッションでは polkit "
                       "の認証エージェントが動いていません。代わりに root "
                       "として次のコマンドを実行してください：",
            .notAuthorized = "管理者権限が与えられませんでした。代わりに root "
                             "として次のコマンドを実行してください：",
            .cancelled = "認証がキャンセルされました。何も行っていません。",
            .helperFailed = "管理者ヘルパーが失敗しました：",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ".",
            .perSecond = "/秒",
            .field = {"通信量", "通信量をコピー"},
            .totals = "送信 {sent} · 受信 {received}",
            .spoken = "送信 {sent}、受信 {received}",
            .atRate = "{size}（{rate}）",
            .noConnections = "一覧に TCP 接続がありません。待ち受けソケットと UDP "
                             "ソケットはバイト数を数えません。",
            .udpNote = "UDP ソケットは数えられません。システムがバイト数を記録しないためです。",
            .needsAdministrator = "Windows "
                                  "は各接続のバイト数を管理者のためにだけ、しかもその時点から数えま"
                                  "す。「管理者として再起動」で表示されます。",
        },
};

}  // namespace velkin
