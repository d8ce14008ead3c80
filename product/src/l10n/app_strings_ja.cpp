#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Japanese texts of the port list screen.
constinit const AppStrings kAppStringsJa = {
    .locale = orvane::OrvaneLocale::ja,
    .loading = "Windows に開いているポートを問い合わせています…",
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
    .foundLineForms = {.other = {"", " 件の接続"}},
};

}  // namespace velkin
