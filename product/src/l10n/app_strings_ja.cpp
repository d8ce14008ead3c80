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
    .ownerNone = "プロセスなし",
    .ownerUser = "ユーザー：",
    .details = "詳細…",
    .openFileLocation = "ファイルの場所を開く",
    .detailsTitle = "プロセスの詳細",
    .fieldName = {"名前", "名前をコピー"},
    .fieldPid = {"PID", "PID をコピー"},
    .fieldPath = {"パス", "パスをコピー"},
    .fieldCommandLine = {"コマンドライン", "コマンドラインをコピー"},
    .fieldUser = {"ユーザー", "ユーザーをコピー"},
    .fieldStarted = {"開始時刻", "開始時刻をコピー"},
    .fieldParentPid = {"親 PID", "親 PID をコピー"},
    .fieldDescription = {"説明", "説明をコピー"},
    .fieldCompany = {"会社", "会社をコピー"},
    .fieldServices = {"サービス", "サービスをコピー"},
    .fieldUnit = {"systemd ユニット", "systemd ユニットをコピー"},
    .needsAdministrator = "管理者権限が必要です",
    .notVisibleToYou = "表示する権限がありません",
    .unknownValue = "不明",
    .portsHeading = "このプロセスのポート",
    .copyPorts = "ポートをコピー",
    .valueShortened = {.other = {"一部のみ表示：全 ", " 文字、コピーでは全体をコピーします"}},
    .dateTimePattern = "yyyy/MM/dd H:mm:ss",
    .foundLineForms = {.other = {"", " 件の接続"}},
    .ending =
        {
            .entry = "プロセスを終了…",
            .title = "このプロセスを終了しますか？",
            .endProcess = "プロセスを終了",
            .cancel = "キャンセル",
            .alsoChildren = {.other = {"", " 個の子プロセスも終了する"}},
            .ended = "{name} ({pid}) を終了しました",
            .childrenLeft = {.other = {"。子プロセスのうち ", " 個はまだ実行中です。"}},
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
            .systemPortNote =
                "このポートは Windows 自体のものです（IIS や WinRM などの Web サーバー用の "
                "HTTP.sys、SMB など）。そのサービスを停止するとポートが解放されます。",
        },
};

}  // namespace velkin
