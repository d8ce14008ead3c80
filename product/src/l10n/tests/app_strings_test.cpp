#include <gtest/gtest.h>

#include <cstddef>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "core/src/testing/fake_settings_service.h"
#include "core/src/testing/scoped_environment.h"
#include "product/src/l10n/app_strings.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using orvane::kOrvaneLocales;
using orvane::OrvaneLocale;

struct TextRow {
  // Names the member in failure messages, and also switches on the ellipsis check for "loading",
  // so it has to match the member's spelling.
  const char* member;
  std::string_view AppStrings::*text;
  // Entry i belongs to kOrvaneLocales[i]: en, ru, id, cs, de, es, fr, it, nl, pl, pt, sv, tr, zh,
  // ja, ko. A language added in the middle of that list needs its text at the same position in
  // every row.
  std::vector<std::string> expected;  // in the order of the languages
};

// The loading text names the system that the rows come from: the one this build is for.
#ifdef _WIN32
constexpr bool kBuiltForWindows = true;
#else
constexpr bool kBuiltForWindows = false;
#endif
const std::vector<std::string> kLoadingFromWindows = {
    "Asking Windows about open ports…",
    "Спрашиваем Windows об открытых портах…",
    "Bertanya ke Windows soal port yang terbuka…",
    "Ptáme se Windows na otevřené porty…",
    "Wir fragen Windows nach offenen Ports…",
    "Preguntándole a Windows por los puertos abiertos…",
    "On interroge Windows sur les ports ouverts…",
    "Chiediamo a Windows quali porte sono aperte…",
    "We vragen Windows naar open poorten…",
    "Pytamy Windows o otwarte porty…",
    "Perguntando ao Windows sobre as portas abertas…",
    "Frågar Windows om öppna portar…",
    "Windows’a açık portları soruyoruz…",
    "正在向 Windows 询问打开的端口…",
    "Windows に開いているポートを問い合わせています…",
    "Windows에 열린 포트를 물어보는 중…"};
const std::vector<std::string> kLoadingFromLinux = {
    "Reading this computer’s open ports…",
    "Читаем открытые порты этого компьютера…",
    "Membaca port yang terbuka di komputer ini…",
    "Načítáme otevřené porty tohoto počítače…",
    "Wir lesen die offenen Ports dieses Computers aus…",
    "Leyendo los puertos abiertos de este equipo…",
    "Lecture des ports ouverts de cet ordinateur…",
    "Leggiamo le porte aperte di questo computer…",
    "We lezen de open poorten van deze computer…",
    "Odczytujemy otwarte porty tego komputera…",
    "Lendo as portas abertas deste computador…",
    "Läser datorns öppna portar…",
    "Bu bilgisayarın açık portları okunuyor…",
    "正在读取本机打开的端口…",
    "このコンピューターで開いているポートを読み取っています…",
    "이 컴퓨터의 열린 포트를 읽는 중…"};

// Every fixed text of every language, exactly.
const std::vector<TextRow> kExpectedTexts = {
    {"loading", &AppStrings::loading, kBuiltForWindows ? kLoadingFromWindows : kLoadingFromLinux},
    {"failedTitle",
     &AppStrings::failedTitle,
     {"Could not read the port list", "Не удалось прочитать список портов",
      "Tidak dapat membaca daftar port", "Seznam portů se nepodařilo načíst",
      "Portliste konnte nicht gelesen werden", "No se pudo leer la lista de puertos",
      "Impossible de lire la liste des ports", "Impossibile leggere l’elenco delle porte",
      "Kan de poortenlijst niet lezen", "Nie udało się odczytać listy portów",
      "Não foi possível ler a lista de portas", "Kunde inte läsa portlistan",
      "Port listesi okunamadı", "无法读取端口列表", "ポート一覧を読み込めませんでした",
      "포트 목록을 읽지 못했습니다"}},
    {"retry",
     &AppStrings::retry,
     {"Try again", "Попробовать ещё раз", "Coba lagi", "Zkusit znovu", "Erneut versuchen",
      "Reintentar", "Réessayer", "Riprova", "Opnieuw proberen", "Spróbuj ponownie",
      "Tentar novamente", "Försök igen", "Yeniden dene", "重试", "再試行", "다시 시도"}},
    {"noPortsTitle",
     &AppStrings::noPortsTitle,
     {"No open ports", "Открытых портов нет", "Tidak ada port terbuka", "Žádné otevřené porty",
      "Keine offenen Ports", "No hay puertos abiertos", "Aucun port ouvert", "Nessuna porta aperta",
      "Geen open poorten", "Brak otwartych portów", "Nenhuma porta aberta", "Inga öppna portar",
      "Açık port yok", "没有打开的端口", "開いているポートはありません", "열린 포트가 없습니다"}},
    {"noPortsSubtitle",
     &AppStrings::noPortsSubtitle,
     {"Nothing is listening right now — unusual, but honest.",
      "Сейчас никто не слушает порты — необычно, но честно.",
      "Saat ini tidak ada yang mendengarkan — tidak biasa, tapi jujur.",
      "Právě teď nic nenaslouchá — neobvyklé, ale upřímné.",
      "Gerade lauscht niemand – ungewöhnlich, aber ehrlich.",
      "Ahora mismo nadie está escuchando: inusual, pero sincero.",
      "Personne n’écoute en ce moment — inhabituel, mais honnête.",
      "In questo momento nessuno è in ascolto — insolito, ma onesto.",
      "Er luistert nu niemand — ongewoon, maar eerlijk.",
      "Nikt teraz nie nasłuchuje — nietypowe, ale szczere.",
      "Ninguém está escutando agora — incomum, mas honesto.",
      "Ingen lyssnar just nu — ovanligt, men ärligt.",
      "Şu anda hiçbir şey dinlemiyor — alışılmadık, ama dürüst.",
      "当前没有任何进程在监听——不寻常，但很诚实。",
      "今はどのポートも待ち受けていません — 珍しいことですが、正直な話です。",
      "지금은 수신 대기 중인 포트가 없습니다 — 드문 일이지만, 솔직히 그렇습니다."}},
    {"showAll",
     &AppStrings::showAll,
     {"All connections", "Все соединения", "Semua koneksi", "Všechna spojení", "Alle Verbindungen",
      "Todas las conexiones", "Toutes les connexions", "Tutte le connessioni", "Alle verbindingen",
      "Wszystkie połączenia", "Todas as conexões", "Alla anslutningar", "Tüm bağlantılar",
      "所有连接", "すべての接続", "모든 연결"}},
    {"refresh",
     &AppStrings::refresh,
     {"Refresh", "Обновить", "Muat ulang", "Obnovit", "Aktualisieren", "Actualizar", "Actualiser",
      "Aggiorna", "Vernieuwen", "Odśwież", "Atualizar", "Uppdatera", "Yenile", "刷新", "更新",
      "새로 고침"}},
    {"searchHint",
     &AppStrings::searchHint,
     {"Search by port, process or PID", "Поиск по порту, процессу или PID",
      "Cari berdasarkan port, proses, atau PID", "Hledat podle portu, procesu nebo PID",
      "Nach Port, Prozess oder PID suchen", "Buscar por puerto, proceso o PID",
      "Rechercher par port, processus ou PID", "Cerca per porta, processo o PID",
      "Zoek op poort, proces of PID", "Szukaj po porcie, procesie lub PID",
      "Pesquisar por porta, processo ou PID", "Sök på port, process eller PID",
      "Port, süreç veya PID ile ara", "按端口、进程或 PID 搜索", "ポート、プロセス、PID で検索",
      "포트, 프로세스 또는 PID로 검색"}},
    {"noMatches",
     &AppStrings::noMatches,
     {"Nothing matches the search", "По запросу ничего не найдено",
      "Tidak ada yang cocok dengan pencarian", "Hledání neodpovídá žádné spojení",
      "Keine Verbindungen passen zur Suche", "Ninguna conexión coincide con la búsqueda",
      "Aucune connexion ne correspond à la recherche",
      "Nessuna connessione corrisponde alla ricerca",
      "Geen verbindingen die overeenkomen met de zoekopdracht",
      "Brak połączeń pasujących do wyszukiwania", "Nenhuma conexão corresponde à pesquisa",
      "Inga anslutningar matchar sökningen", "Aramayla eşleşen bağlantı yok",
      "没有与搜索匹配的连接", "検索に一致する接続がありません", "검색과 일치하는 연결이 없습니다"}},
    {"copied",
     &AppStrings::copied,
     {"Copied", "Скопировано", "Disalin", "Zkopírováno", "Kopiert", "Copiado", "Copié", "Copiato",
      "Gekopieerd", "Skopiowano", "Copiado", "Kopierat", "Kopyalandı", "已复制", "コピーしました",
      "복사됨"}}};

TEST(AppStringsTest, EveryFixedTextOfEveryLanguageIsExact) {
  for (const TextRow& row : kExpectedTexts) {
    // Ends the test before the inner loop could index past the end of a row that lacks a language.
    ASSERT_EQ(row.expected.size(), kOrvaneLocales.size());
    for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
      // The call and its index bind before .*, so this picks the record first and then the member.
      // In the "retry" row, i = 4 is German, and its text is compared with "Erneut versuchen".
      EXPECT_EQ(appStringsFor(kOrvaneLocales[i]).*row.text, row.expected[i])
          << row.member << " of " << orvane::localeCode(kOrvaneLocales[i]);
    }
  }
}

// Looks at the records without using the expected texts. A mistake entered alike in a record and
// in the table, such as one language's text pasted into another, passes the exact comparison but
// fails here.
TEST(AppStringsTest, TypographyAndDistinctness) {
  for (const TextRow& row : kExpectedTexts) {
    // Starts empty for each row, so a text may recur under a different member but not in a second
    // language of the same member. The views point at the records' literals, which outlive the
    // set.
    std::set<std::string_view> seen;
    for (OrvaneLocale locale : kOrvaneLocales) {
      const std::string_view text = appStringsFor(locale).*row.text;
      const std::string where =
          std::string(row.member) + " of " + std::string(orvane::localeCode(locale));
      EXPECT_FALSE(text.empty()) << where;
      // This holds for the members in kExpectedTexts. liveUpdateFailed is not among them, because
      // in most languages it ends with the space that separates it from the error.
      EXPECT_NE(text.back(), ' ') << where;
      EXPECT_EQ(text.find('\n'), std::string_view::npos) << where;
      // Wrapping one side in a string_view compares the characters; two plain char pointers would
      // compare addresses.
      if (row.member == std::string_view("loading")) {
        // U+2026 is the single ellipsis character, so three typed dots fail.
        EXPECT_TRUE(text.ends_with("\u2026")) << where;
      }
      // Only the Spanish and the Portuguese "Copiado" repeat a text.
      const bool repeatAllowed = locale == OrvaneLocale::pt && text == "Copiado";
      // insert reports false when the text is already in the set. Spanish comes before Portuguese
      // in the list, so "Copiado" is new for es and a repeat for pt, where repeatAllowed lets it
      // pass. If the order were swapped, es would be the one to fail.
      EXPECT_TRUE(seen.insert(text).second || repeatAllowed)
          << where << " repeats another language";
    }
  }
  // The dashes are written as code points because they look alike in source. German uses the en
  // dash U+2013 where the English text has the em dash U+2014, and Chinese uses two em dashes in a
  // row.
  EXPECT_NE(appStringsFor(OrvaneLocale::de).noPortsSubtitle.find("\u2013"), std::string_view::npos);
  EXPECT_NE(appStringsFor(OrvaneLocale::zh).noPortsSubtitle.find("\u2014\u2014"),
            std::string_view::npos);
}

// The live-mode texts: the switch's label (a loanword in several languages), its tooltip, and the
// opening of the notice after a failed update, which runs into the error's own text.
TEST(AppStringsTest, LiveModeTextsOfEveryLanguage) {
  const std::vector<std::vector<std::string_view>> expected = {
      {"Live", "Update the list every second", "Live update failed: "},
      {"Автообновление", "Обновлять список каждую секунду", "Не удалось обновить список: "},
      {"Langsung", "Perbarui daftar setiap detik", "Pembaruan langsung gagal: "},
      {"Živě", "Aktualizovat seznam každou sekundu", "Živá aktualizace selhala: "},
      {"Live", "Liste jede Sekunde aktualisieren", "Live-Aktualisierung fehlgeschlagen: "},
      {"En vivo", "Actualizar la lista cada segundo", "Falló la actualización en vivo: "},
      {"En direct", "Mettre à jour la liste chaque seconde",
       "Échec de la mise à jour en direct\u00A0: "},
      {"Live", "Aggiorna l’elenco ogni secondo", "Aggiornamento live non riuscito: "},
      {"Live", "De lijst elke seconde bijwerken", "Live bijwerken mislukt: "},
      {"Na żywo", "Odświeżaj listę co sekundę", "Odświeżanie na żywo nie powiodło się: "},
      {"Ao vivo", "Atualizar a lista a cada segundo", "Falha na atualização ao vivo: "},
      {"Live", "Uppdatera listan varje sekund", "Liveuppdateringen misslyckades: "},
      {"Canlı", "Listeyi her saniye güncelle", "Canlı güncelleme başarısız oldu: "},
      {"实时", "每秒更新列表", "实时更新失败："},
      {"ライブ", "一覧を毎秒更新します", "ライブ更新に失敗しました："},
      {"실시간", "목록을 매초 업데이트합니다", "실시간 업데이트 실패: "},
  };
  ASSERT_EQ(expected.size(), kOrvaneLocales.size());
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const AppStrings& strings = appStringsFor(kOrvaneLocales[i]);
    const std::string code(orvane::localeCode(kOrvaneLocales[i]));
    EXPECT_EQ(strings.live, expected[i][0]) << code;
    EXPECT_EQ(strings.liveHint, expected[i][1]) << code;
    EXPECT_EQ(strings.liveUpdateFailed, expected[i][2]) << code;
    EXPECT_EQ(strings.liveUpdateFailedLine("timed out"),
              std::string(expected[i][2]) + "\u2068timed out\u2069")
        << code;
  }
}

// The texts of the keyboard and the screen reader: the row actions' copy entry and the menu's
// title, and the two states of a row in live mode that a screen reader says after the row's line
// (in the gender of the language's word for a connection).
TEST(AppStringsTest, RowActionAndRowStateTextsOfEveryLanguage) {
  // The columns are copy, rowActions, rowAppeared and rowDeparting. Languages may share a word
  // here, as Spanish and Portuguese do with "Copiar", so these members are not put through the
  // distinctness check.
  const std::vector<std::vector<std::string_view>> expected = {
      {"Copy", "Row actions", "new", "closed"},
      {"Копировать", "Действия со строкой", "новое", "закрыто"},
      {"Salin", "Tindakan baris", "baru", "ditutup"},
      {"Kopírovat", "Akce řádku", "nové", "ukončeno"},
      {"Kopieren", "Zeilenaktionen", "neu", "geschlossen"},
      {"Copiar", "Acciones de la fila", "nueva", "cerrada"},
      {"Copier", "Actions de la ligne", "nouvelle", "fermée"},
      {"Copia", "Azioni della riga", "nuova", "chiusa"},
      {"Kopiëren", "Rijacties", "nieuw", "gesloten"},
      {"Kopiuj", "Akcje wiersza", "nowe", "zamknięte"},
      {"Copiar", "Ações da linha", "nova", "fechada"},
      {"Kopiera", "Radåtgärder", "ny", "stängd"},
      {"Kopyala", "Satır işlemleri", "yeni", "kapandı"},
      {"复制", "行操作", "新增", "已关闭"},
      {"コピー", "行の操作", "新規", "終了"},
      {"복사", "행 작업", "새 연결", "닫힘"},
  };
  ASSERT_EQ(expected.size(), kOrvaneLocales.size());
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const AppStrings& strings = appStringsFor(kOrvaneLocales[i]);
    const std::string code(orvane::localeCode(kOrvaneLocales[i]));
    EXPECT_EQ(strings.copy, expected[i][0]) << code;
    EXPECT_EQ(strings.rowActions, expected[i][1]) << code;
    EXPECT_EQ(strings.rowAppeared, expected[i][2]) << code;
    EXPECT_EQ(strings.rowDeparting, expected[i][3]) << code;
    // The entry is not the confirmation that follows it, and the two states differ.
    EXPECT_NE(strings.copy, strings.copied) << code;
    EXPECT_NE(strings.rowAppeared, strings.rowDeparting) << code;
  }
}

// The texts of a socket's owner and of the details view, exactly. Each row: the two titles of an
// owner that cannot be named and the opening of its user's line, the two row actions, the view's
// title, the three reasons for an absent value, the ports' heading and copy button.
TEST(AppStringsTest, OwnerAndDetailsTextsOfEveryLanguage) {
  const std::vector<std::vector<std::string_view>> expected = {
      {"Process not visible to you", "No process", "Socket opened by {user}", "Details…",
       "Open file location", "Process details", "needs administrator rights", "not visible to you",
       "unknown", "Ports of this process", "Copy ports"},
      {"Процесс скрыт от вас", "Нет процесса", "Сокет открыт пользователем {user}", "Подробности…",
       "Открыть расположение файла", "Сведения о процессе", "нужны права администратора",
       "скрыто от вас", "неизвестно", "Порты этого процесса", "Копировать порты"},
      {"Proses tidak terlihat oleh Anda", "Tanpa proses", "Soket dibuka oleh {user}", "Detail…",
       "Buka lokasi file", "Detail proses", "memerlukan hak administrator",
       "tidak terlihat oleh Anda", "tidak diketahui", "Port proses ini", "Salin port"},
      {"Proces pro vás není viditelný", "Žádný proces", "Soket otevřel uživatel {user}",
       "Podrobnosti…", "Otevřít umístění souboru", "Podrobnosti o procesu",
       "vyžaduje oprávnění správce", "pro vás není viditelné", "neznámé", "Porty tohoto procesu",
       "Kopírovat porty"},
      {"Prozess für Sie nicht sichtbar", "Kein Prozess", "Socket geöffnet von {user}", "Details…",
       "Dateispeicherort öffnen", "Prozessdetails", "erfordert Administratorrechte",
       "für Sie nicht sichtbar", "unbekannt", "Ports dieses Prozesses", "Ports kopieren"},
      {"Proceso no visible para usted", "Sin proceso", "Socket abierto por {user}", "Detalles…",
       "Abrir ubicación del archivo", "Detalles del proceso", "requiere permisos de administrador",
       "no visible para usted", "desconocido", "Puertos de este proceso", "Copiar puertos"},
      {"Processus invisible pour vous", "Aucun processus", "Socket ouvert par {user}", "Détails…",
       "Ouvrir l’emplacement du fichier", "Détails du processus",
       "nécessite les droits d’administrateur", "invisible pour vous", "inconnu",
       "Ports de ce processus", "Copier les ports"},
      {"Processo non visibile per te", "Nessun processo", "Socket aperto da {user}", "Dettagli…",
       "Apri percorso file", "Dettagli del processo", "richiede i diritti di amministratore",
       "non visibile per te", "sconosciuto", "Porte di questo processo", "Copia porte"},
      {"Proces niet zichtbaar voor jou", "Geen proces", "Socket geopend door {user}", "Details…",
       "Bestandslocatie openen", "Procesdetails", "vereist beheerdersrechten",
       "niet zichtbaar voor jou", "onbekend", "Poorten van dit proces", "Poorten kopiëren"},
      {"Proces niewidoczny dla Ciebie", "Brak procesu", "Gniazdo otworzył użytkownik {user}",
       "Szczegóły…", "Otwórz lokalizację pliku", "Szczegóły procesu",
       "wymaga uprawnień administratora", "niewidoczne dla Ciebie", "nieznane",
       "Porty tego procesu", "Kopiuj porty"},
      {"Processo não visível para você", "Nenhum processo", "Soquete aberto por {user}",
       "Detalhes…", "Abrir local do arquivo", "Detalhes do processo",
       "requer direitos de administrador", "não visível para você", "desconhecido",
       "Portas deste processo", "Copiar portas"},
      {"Processen är inte synlig för dig", "Ingen process", "Socketen öppnades av {user}",
       "Detaljer…", "Öppna filplats", "Processdetaljer", "kräver administratörsbehörighet",
       "inte synlig för dig", "okänt", "Den här processens portar", "Kopiera portar"},
      {"Süreç sizin için görünür değil", "Süreç yok", "Soketi açan: {user}", "Ayrıntılar…",
       "Dosya konumunu aç", "Süreç ayrıntıları", "yönetici hakları gerekir",
       "sizin için görünür değil", "bilinmiyor", "Bu sürecin portları", "Portları kopyala"},
      {"你无权查看此进程", "无进程", "套接字由 {user} 打开", "详细信息…", "打开文件所在的位置",
       "进程详细信息", "需要管理员权限", "你无权查看", "未知", "此进程的端口", "复制端口"},
      {"表示権限のないプロセス", "プロセスなし", "ソケットを開いたユーザー：{user}", "詳細…",
       "ファイルの場所を開く", "プロセスの詳細", "管理者権限が必要です", "表示する権限がありません",
       "不明", "このプロセスのポート", "ポートをコピー"},
      {"볼 수 없는 프로세스", "프로세스 없음", "소켓을 연 사용자: {user}", "세부 정보…",
       "파일 위치 열기", "프로세스 세부 정보", "관리자 권한이 필요합니다",
       "볼 수 있는 권한이 없습니다", "알 수 없음", "이 프로세스의 포트", "포트 복사"},
  };
  ASSERT_EQ(expected.size(), kOrvaneLocales.size());
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const AppStrings& s = appStringsFor(kOrvaneLocales[i]);
    const std::vector<std::string_view> actual = {
        s.ownerNotVisible,  s.ownerNone,    s.socketUser,         s.details,
        s.openFileLocation, s.detailsTitle, s.needsAdministrator, s.notVisibleToYou,
        s.unknownValue,     s.portsHeading, s.copyPorts};
    EXPECT_EQ(actual, expected[i]) << orvane::localeCode(kOrvaneLocales[i]);
    // The entry that opens a view asks for more: it ends with the ellipsis character.
    EXPECT_TRUE(s.details.ends_with("\u2026")) << orvane::localeCode(kOrvaneLocales[i]);
    EXPECT_NE(s.socketUserLine("root").find("\u2068root\u2069"), std::string::npos);
    EXPECT_EQ(s.socketUserLine("root").find("{user}"), std::string::npos);
  }
}

// A process in another PID namespace, and a file location that no file manager showed: in every
// language, each its own text.
TEST(AppStringsTest, OutsideTheViewAndFileLocationTextsOfEveryLanguage) {
  EXPECT_EQ(kAppStringsEn.ownerOutsideView, "Process outside this system’s view");
  EXPECT_EQ(kAppStringsEn.outsideView, "in another PID namespace, such as a container’s");
  EXPECT_EQ(kAppStringsEn.fileLocationNotOpened, "The file location could not be opened");
  EXPECT_EQ(kAppStringsDe.ownerOutsideView, "Prozess außerhalb der Sicht dieses Systems");
  for (OrvaneLocale locale : kOrvaneLocales) {
    const AppStrings& s = appStringsFor(locale);
    const std::string code(orvane::localeCode(locale));
    for (const auto& [mine, theirs] :
         {std::pair{s.ownerOutsideView, kAppStringsEn.ownerOutsideView},
          {s.outsideView, kAppStringsEn.outsideView},
          {s.fileLocationNotOpened, kAppStringsEn.fileLocationNotOpened},
          {s.fileLocationNotOpenedHint, kAppStringsEn.fileLocationNotOpenedHint}}) {
      EXPECT_FALSE(mine.empty()) << code;
      if (locale != OrvaneLocale::en) {
        EXPECT_NE(mine, theirs) << code;
      }
    }
    EXPECT_NE(s.ownerOutsideView, s.ownerNotVisible) << code;
    EXPECT_NE(s.outsideView.find("PID"), std::string_view::npos) << code;
  }
}

// Each field of the details view: its label and the name of its copy button.
TEST(AppStringsTest, DetailFieldLabelsAndCopyNamesOfEveryLanguage) {
  using Field = AppStrings::Field;
  const std::vector<Field AppStrings::*> fields = {
      &AppStrings::fieldName,        &AppStrings::fieldPid,       &AppStrings::fieldPath,
      &AppStrings::fieldCommandLine, &AppStrings::fieldUser,      &AppStrings::fieldSocketUser,
      &AppStrings::fieldStarted,     &AppStrings::fieldParentPid, &AppStrings::fieldDescription,
      &AppStrings::fieldCompany,     &AppStrings::fieldServices,  &AppStrings::fieldUnit};
  const std::vector<std::vector<std::pair<std::string_view, std::string_view>>> expected = {
      {{"Name", "Copy name"},
       {"PID", "Copy PID"},
       {"Path", "Copy path"},
       {"Command line", "Copy command line"},
       {"User", "Copy user"},
       {"Socket opened by", "Copy socket user"},
       {"Started", "Copy start time"},
       {"Parent PID", "Copy parent PID"},
       {"Description", "Copy description"},
       {"Company", "Copy company"},
       {"Services", "Copy services"},
       {"systemd unit", "Copy systemd unit"}},
      {{"Имя", "Копировать имя"},
       {"PID", "Копировать PID"},
       {"Путь", "Копировать путь"},
       {"Командная строка", "Копировать командную строку"},
       {"Пользователь", "Копировать имя пользователя"},
       {"Сокет открыт пользователем", "Копировать пользователя сокета"},
       {"Время запуска", "Копировать время запуска"},
       {"PID родителя", "Копировать PID родителя"},
       {"Описание", "Копировать описание"},
       {"Компания", "Копировать название компании"},
       {"Службы", "Копировать службы"},
       {"Юнит systemd", "Копировать юнит systemd"}},
      {{"Nama", "Salin nama"},
       {"PID", "Salin PID"},
       {"Jalur", "Salin jalur"},
       {"Baris perintah", "Salin baris perintah"},
       {"Pengguna", "Salin pengguna"},
       {"Soket dibuka oleh", "Salin pengguna soket"},
       {"Waktu mulai", "Salin waktu mulai"},
       {"PID induk", "Salin PID induk"},
       {"Deskripsi", "Salin deskripsi"},
       {"Perusahaan", "Salin perusahaan"},
       {"Layanan", "Salin layanan"},
       {"Unit systemd", "Salin unit systemd"}},
      {{"Název", "Kopírovat název"},
       {"PID", "Kopírovat PID"},
       {"Cesta", "Kopírovat cestu"},
       {"Příkazový řádek", "Kopírovat příkazový řádek"},
       {"Uživatel", "Kopírovat uživatele"},
       {"Soket otevřel", "Kopírovat uživatele soketu"},
       {"Čas spuštění", "Kopírovat čas spuštění"},
       {"PID rodiče", "Kopírovat PID rodiče"},
       {"Popis", "Kopírovat popis"},
       {"Společnost", "Kopírovat společnost"},
       {"Služby", "Kopírovat služby"},
       {"Jednotka systemd", "Kopírovat jednotku systemd"}},
      {{"Name", "Name kopieren"},
       {"PID", "PID kopieren"},
       {"Pfad", "Pfad kopieren"},
       {"Befehlszeile", "Befehlszeile kopieren"},
       {"Benutzer", "Benutzer kopieren"},
       {"Socket geöffnet von", "Socket-Benutzer kopieren"},
       {"Startzeit", "Startzeit kopieren"},
       {"Eltern-PID", "Eltern-PID kopieren"},
       {"Beschreibung", "Beschreibung kopieren"},
       {"Firma", "Firma kopieren"},
       {"Dienste", "Dienste kopieren"},
       {"systemd-Unit", "systemd-Unit kopieren"}},
      {{"Nombre", "Copiar nombre"},
       {"PID", "Copiar PID"},
       {"Ruta", "Copiar ruta"},
       {"Línea de comandos", "Copiar línea de comandos"},
       {"Usuario", "Copiar usuario"},
       {"Socket abierto por", "Copiar usuario del socket"},
       {"Hora de inicio", "Copiar hora de inicio"},
       {"PID del proceso padre", "Copiar PID del proceso padre"},
       {"Descripción", "Copiar descripción"},
       {"Empresa", "Copiar empresa"},
       {"Servicios", "Copiar servicios"},
       {"Unidad de systemd", "Copiar unidad de systemd"}},
      {{"Nom", "Copier le nom"},
       {"PID", "Copier le PID"},
       {"Chemin", "Copier le chemin"},
       {"Ligne de commande", "Copier la ligne de commande"},
       {"Utilisateur", "Copier l’utilisateur"},
       {"Socket ouvert par", "Copier l’utilisateur du socket"},
       {"Heure de démarrage", "Copier l’heure de démarrage"},
       {"PID parent", "Copier le PID parent"},
       {"Description", "Copier la description"},
       {"Société", "Copier la société"},
       {"Services", "Copier les services"},
       {"Unité systemd", "Copier l’unité systemd"}},
      {{"Nome", "Copia nome"},
       {"PID", "Copia PID"},
       {"Percorso", "Copia percorso"},
       {"Riga di comando", "Copia riga di comando"},
       {"Utente", "Copia utente"},
       {"Socket aperto da", "Copia utente del socket"},
       {"Ora di avvio", "Copia ora di avvio"},
       {"PID padre", "Copia PID padre"},
       {"Descrizione", "Copia descrizione"},
       {"Società", "Copia società"},
       {"Servizi", "Copia servizi"},
       {"Unità systemd", "Copia unità systemd"}},
      {{"Naam", "Naam kopiëren"},
       {"PID", "PID kopiëren"},
       {"Pad", "Pad kopiëren"},
       {"Opdrachtregel", "Opdrachtregel kopiëren"},
       {"Gebruiker", "Gebruiker kopiëren"},
       {"Socket geopend door", "Socketgebruiker kopiëren"},
       {"Starttijd", "Starttijd kopiëren"},
       {"Bovenliggende PID", "Bovenliggende PID kopiëren"},
       {"Beschrijving", "Beschrijving kopiëren"},
       {"Bedrijf", "Bedrijf kopiëren"},
       {"Services", "Services kopiëren"},
       {"systemd-unit", "systemd-unit kopiëren"}},
      {{"Nazwa", "Kopiuj nazwę"},
       {"PID", "Kopiuj PID"},
       {"Ścieżka", "Kopiuj ścieżkę"},
       {"Wiersz polecenia", "Kopiuj wiersz polecenia"},
       {"Użytkownik", "Kopiuj użytkownika"},
       {"Gniazdo otworzył", "Kopiuj użytkownika gniazda"},
       {"Czas uruchomienia", "Kopiuj czas uruchomienia"},
       {"PID rodzica", "Kopiuj PID rodzica"},
       {"Opis", "Kopiuj opis"},
       {"Firma", "Kopiuj firmę"},
       {"Usługi", "Kopiuj usługi"},
       {"Jednostka systemd", "Kopiuj jednostkę systemd"}},
      {{"Nome", "Copiar nome"},
       {"PID", "Copiar PID"},
       {"Caminho", "Copiar caminho"},
       {"Linha de comando", "Copiar linha de comando"},
       {"Usuário", "Copiar usuário"},
       {"Soquete aberto por", "Copiar usuário do soquete"},
       {"Hora de início", "Copiar hora de início"},
       {"PID pai", "Copiar PID pai"},
       {"Descrição", "Copiar descrição"},
       {"Empresa", "Copiar empresa"},
       {"Serviços", "Copiar serviços"},
       {"Unidade do systemd", "Copiar unidade do systemd"}},
      {{"Namn", "Kopiera namn"},
       {"PID", "Kopiera PID"},
       {"Sökväg", "Kopiera sökväg"},
       {"Kommandorad", "Kopiera kommandorad"},
       {"Användare", "Kopiera användare"},
       {"Socketen öppnades av", "Kopiera socketens användare"},
       {"Starttid", "Kopiera starttid"},
       {"Överordnat PID", "Kopiera överordnat PID"},
       {"Beskrivning", "Kopiera beskrivning"},
       {"Företag", "Kopiera företag"},
       {"Tjänster", "Kopiera tjänster"},
       {"systemd-enhet", "Kopiera systemd-enhet"}},
      {{"Ad", "Adı kopyala"},
       {"PID", "PID’yi kopyala"},
       {"Yol", "Yolu kopyala"},
       {"Komut satırı", "Komut satırını kopyala"},
       {"Kullanıcı", "Kullanıcıyı kopyala"},
       {"Soketi açan", "Soketin kullanıcısını kopyala"},
       {"Başlangıç zamanı", "Başlangıç zamanını kopyala"},
       {"Üst PID", "Üst PID’yi kopyala"},
       {"Açıklama", "Açıklamayı kopyala"},
       {"Şirket", "Şirketi kopyala"},
       {"Hizmetler", "Hizmetleri kopyala"},
       {"systemd birimi", "systemd birimini kopyala"}},
      {{"名称", "复制名称"},
       {"PID", "复制 PID"},
       {"路径", "复制路径"},
       {"命令行", "复制命令行"},
       {"用户", "复制用户"},
       {"套接字打开者", "复制套接字用户"},
       {"启动时间", "复制启动时间"},
       {"父进程 PID", "复制父进程 PID"},
       {"描述", "复制描述"},
       {"公司", "复制公司"},
       {"服务", "复制服务"},
       {"systemd 单元", "复制 systemd 单元"}},
      {{"名前", "名前をコピー"},
       {"PID", "PID をコピー"},
       {"パス", "パスをコピー"},
       {"コマンドライン", "コマンドラインをコピー"},
       {"ユーザー", "ユーザーをコピー"},
       {"ソケットを開いたユーザー", "ソケットのユーザーをコピー"},
       {"開始時刻", "開始時刻をコピー"},
       {"親 PID", "親 PID をコピー"},
       {"説明", "説明をコピー"},
       {"会社", "会社をコピー"},
       {"サービス", "サービスをコピー"},
       {"systemd ユニット", "systemd ユニットをコピー"}},
      {{"이름", "이름 복사"},
       {"PID", "PID 복사"},
       {"경로", "경로 복사"},
       {"명령줄", "명령줄 복사"},
       {"사용자", "사용자 복사"},
       {"소켓을 연 사용자", "소켓 사용자 복사"},
       {"시작 시간", "시작 시간 복사"},
       {"부모 PID", "부모 PID 복사"},
       {"설명", "설명 복사"},
       {"회사", "회사 복사"},
       {"서비스", "서비스 복사"},
       {"systemd 유닛", "systemd 유닛 복사"}},
  };
  ASSERT_EQ(expected.size(), kOrvaneLocales.size());
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const AppStrings& s = appStringsFor(kOrvaneLocales[i]);
    const std::string code(orvane::localeCode(kOrvaneLocales[i]));
    ASSERT_EQ(expected[i].size(), fields.size()) << code;
    std::set<std::string_view> labels;
    std::set<std::string_view> copyNames;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const Field& field = s.*fields[f];
      EXPECT_EQ(field.label, expected[i][f].first) << code << " field " << f;
      EXPECT_EQ(field.copyName, expected[i][f].second) << code << " field " << f;
      // A screen reader tells the fields and their buttons apart by these names.
      EXPECT_TRUE(labels.insert(field.label).second) << code << " field " << f;
      EXPECT_TRUE(copyNames.insert(field.copyName).second) << code << " field " << f;
    }
  }
}

// Ending a process: the row's entry, the confirmation's buttons and what came of it, each filled
// with a process's name and PID in the language's own word order.
TEST(AppStringsTest, EndingTextsOfEveryLanguage) {
  const std::vector<std::vector<std::string_view>> expected = {
      {"End process…", "End process", "Cancel", "Ended node.exe (4312)"},
      {"Завершить процесс…", "Завершить процесс", "Отмена", "Процесс node.exe (4312) завершён"},
      {"Akhiri proses…", "Akhiri proses", "Batal", "node.exe (4312) telah diakhiri"},
      {"Ukončit proces…", "Ukončit proces", "Zrušit", "Proces node.exe (4312) byl ukončen"},
      {"Prozess beenden…", "Prozess beenden", "Abbrechen", "node.exe (4312) beendet"},
      {"Finalizar proceso…", "Finalizar proceso", "Cancelar", "Se finalizó node.exe (4312)"},
      {"Terminer le processus…", "Terminer le processus", "Annuler",
       "node.exe (4312) a été terminé"},
      {"Termina processo…", "Termina processo", "Annulla", "node.exe (4312) terminato"},
      {"Proces beëindigen…", "Proces beëindigen", "Annuleren", "node.exe (4312) beëindigd"},
      {"Zakończ proces…", "Zakończ proces", "Anuluj", "Zakończono node.exe (4312)"},
      {"Encerrar processo…", "Encerrar processo", "Cancelar", "node.exe (4312) foi encerrado"},
      {"Avsluta process…", "Avsluta process", "Avbryt", "node.exe (4312) avslutades"},
      {"İşlemi sonlandır…", "İşlemi sonlandır", "İptal", "node.exe (4312) sonlandırıldı"},
      {"结束进程…", "结束进程", "取消", "已结束 node.exe (4312)"},
      {"プロセスを終了…", "プロセスを終了", "キャンセル", "node.exe (4312) を終了しました"},
      {"프로세스 종료…", "프로세스 종료", "취소", "node.exe (4312) 종료됨"},
  };
  ASSERT_EQ(expected.size(), kOrvaneLocales.size());
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const AppStrings::Ending& texts = appStringsFor(kOrvaneLocales[i]).ending;
    const std::string code(orvane::localeCode(kOrvaneLocales[i]));
    EXPECT_EQ(texts.entry, expected[i][0]) << code;
    EXPECT_EQ(texts.endProcess, expected[i][1]) << code;
    EXPECT_EQ(texts.cancel, expected[i][2]) << code;
    std::string ended(expected[i][3]);
    ended.replace(ended.find("node.exe"), 8, "\u2068node.exe\u2069");
    EXPECT_EQ(AppStrings::filled(texts.ended, "node.exe", 4312), ended) << code;
    EXPECT_TRUE(texts.entry.ends_with("\u2026")) << code;

    // Each text has the gaps its message needs, and no other.
    const struct {
      const char* member;
      std::string_view text;
      bool name, pid, user;
    } gapped[] = {
        {"title", texts.title, false, false, false},
        {"titleMany", texts.titleMany, false, false, false},
        {"titleNotEnded", texts.titleNotEnded, false, false, false},
        {"titleNotEndedMany", texts.titleNotEndedMany, false, false, false},
        {"waiting", texts.waiting, true, true, false},
        {"alsoHolders", texts.alsoHolders, false, false, false},
        {"keepsPort", texts.keepsPort, true, true, false},
        {"portsHeadingMany", texts.portsHeadingMany, false, false, false},
        {"ended", texts.ended, true, true, false},
        {"alreadyGone", texts.alreadyGone, true, true, false},
        {"replaced", texts.replaced, false, true, false},
        {"stillRunning", texts.stillRunning, true, true, false},
        {"endNow", texts.endNow, false, false, false},
        {"notAllowedUser", texts.notAllowedUser, true, false, true},
        {"copyCommand", texts.copyCommand, false, false, false},
        {"needsAdministrator", texts.needsAdministrator, true, false, false},
        {"restartAsAdministrator", texts.restartAsAdministrator, false, false, false},
        {"failed", texts.failed, true, false, false},
        {"close", texts.close, false, false, false},
        {"refusedNoProcess", texts.refusedNoProcess, false, false, false},
        {"refusedOwnProcess", texts.refusedOwnProcess, false, false, false},
        {"refusedSystemProcess", texts.refusedSystemProcess, false, false, false},
        {"refusedCriticalProcess", texts.refusedCriticalProcess, false, false, false},
        {"systemPortNote", texts.systemPortNote, false, false, false},
    };
    for (const auto& g : gapped) {
      const std::string where = code + " " + g.member;
      EXPECT_FALSE(g.text.empty()) << where;
      EXPECT_EQ(g.text.find("{name}") != std::string_view::npos, g.name) << where;
      EXPECT_EQ(g.text.find("{pid}") != std::string_view::npos, g.pid) << where;
      EXPECT_EQ(g.text.find("{user}") != std::string_view::npos, g.user) << where;
      const std::string filled = AppStrings::filled(g.text, "n", 1, "u");
      EXPECT_EQ(filled.find('{'), std::string::npos) << where;
    }
    EXPECT_NE(texts.needsAdministrator.find("Velkin"), std::string_view::npos) << code;
    EXPECT_NE(texts.systemPortNote.find("HTTP.sys"), std::string_view::npos) << code;
    EXPECT_NE(texts.endProcess, texts.cancel) << code;
    EXPECT_TRUE(texts.waiting.ends_with("\u2026")) << code << " waits";
    // A title of its own once nothing was ended, and the words of each refusal, in the language.
    const AppStrings::Ending& english = kAppStringsEn.ending;
    for (const auto& [mine, theirs] :
         {std::pair{texts.titleNotEnded, english.titleNotEnded},
          {texts.titleNotEndedMany, english.titleNotEndedMany},
          {texts.waiting, english.waiting},
          {texts.refusedNoProcess, english.refusedNoProcess},
          {texts.refusedOwnProcess, english.refusedOwnProcess},
          {texts.refusedSystemProcess, english.refusedSystemProcess},
          {texts.refusedCriticalProcess, english.refusedCriticalProcess}}) {
      EXPECT_NE(mine, texts.title) << code;
      if (kOrvaneLocales[i] != OrvaneLocale::en) {
        EXPECT_NE(mine, theirs) << code;
      }
    }
  }
  EXPECT_EQ(kAppStringsEn.ending.titleNotEnded, "The process was not ended");
  EXPECT_EQ(kAppStringsDe.ending.waiting, "Warten, bis {name} ({pid}) beendet ist…");
  EXPECT_EQ(kAppStringsEn.ending.refusedSystemProcess,
            "This is the system’s own process, which Velkin does not end.");
  EXPECT_EQ(AppStrings::filled("{name} ({pid}) {user} {other}", "a{pid}", 7, "u"),
            "\u2068a{pid}\u2069 (7) \u2068u\u2069 {other}");
}

// Closing a connection and the acts of an administrator: every text is there in every language,
// with the gaps of its message and no other, and each one that stands before a command ends as a
// sentence that introduces it.
TEST(AppStringsTest, ClosingAndAdministratorTextsOfEveryLanguage) {
  std::set<std::string_view> entries;
  for (const OrvaneLocale locale : kOrvaneLocales) {
    const AppStrings& s = appStringsFor(locale);
    const std::string code(orvane::localeCode(locale));
    const AppStrings::Closing& c = s.closing;
    const AppStrings::Administrator& a = s.administrator;
    const struct {
      const char* member;
      std::string_view text;
      bool ends;  // {local} and {remote}
    } texts[] = {
        {"entry", c.entry, false},
        {"title", c.title, false},
        {"localLabel", c.localLabel, false},
        {"remoteLabel", c.remoteLabel, false},
        {"processLabel", c.processLabel, false},
        {"stateLabel", c.stateLabel, false},
        {"keepsRunning", c.keepsRunning, false},
        {"closeConnection", c.closeConnection, false},
        {"closed", c.closed, true},
        {"stillThere", c.stillThere, true},
        {"alreadyGone", c.alreadyGone, true},
        {"needsNetAdmin", c.needsNetAdmin, false},
        {"kernelWithoutDestroy", c.kernelWithoutDestroy, false},
        {"needsAdministrator", c.needsAdministrator, false},
        {"ipv6", c.ipv6, false},
        {"failed", c.failed, false},
        {"showOwners", a.showOwners, false},
        {"noOwnersFound", a.noOwnersFound, false},
        {"endAsAdministrator", a.endAsAdministrator, false},
        {"closeAsAdministrator", a.closeAsAdministrator, false},
        {"asking", a.asking, false},
        {"ownersTitle", a.ownersTitle, false},
        {"noPolkit", a.noPolkit, false},
        {"noAgent", a.noAgent, false},
        {"notAuthorized", a.notAuthorized, false},
        {"cancelled", a.cancelled, false},
        {"helperFailed", a.helperFailed, false},
    };
    for (const auto& t : texts) {
      const std::string where = code + " " + t.member;
      EXPECT_FALSE(t.text.empty()) << where;
      EXPECT_EQ(t.text.find("{local}") != std::string_view::npos, t.ends) << where;
      EXPECT_EQ(t.text.find("{remote}") != std::string_view::npos, t.ends) << where;
      const std::pair<std::string_view, std::string_view> gaps[] = {{"{local}", "a"},
                                                                    {"{remote}", "b"}};
      EXPECT_EQ(AppStrings::withGaps(t.text, gaps).find('{'), std::string::npos) << where;
    }
    for (const std::string_view entry : {c.entry, a.showOwners, a.asking}) {
      EXPECT_TRUE(entry.ends_with("\u2026")) << code << " " << entry;
    }
    for (const std::string_view beforeCommand :
         {c.needsNetAdmin, a.noPolkit, a.noAgent, a.notAuthorized}) {
      EXPECT_TRUE(beforeCommand.ends_with(":") || beforeCommand.ends_with("\uFF1A"))
          << code << " " << beforeCommand;
    }
    EXPECT_NE(c.kernelWithoutDestroy.find("CONFIG_INET_DIAG_DESTROY"), std::string_view::npos)
        << code;
    EXPECT_NE(c.needsNetAdmin.find("CAP_NET_ADMIN"), std::string_view::npos) << code;
    EXPECT_NE(c.ipv6.find("IPv6"), std::string_view::npos) << code;
    EXPECT_NE(c.closeConnection, s.ending.cancel) << code;
    entries.insert(c.entry);
  }
  EXPECT_EQ(entries.size(), kOrvaneLocales.size()) << "each language has its own words";
  EXPECT_EQ(kAppStringsEn.administrator.showOwners, "Show owners (administrator)…");
  const orvane::PluralRule russian = orvane::localePluralRule(OrvaneLocale::ru);
  EXPECT_EQ(kAppStringsRu.administrator.ownersShown.forCount(russian, 21),
            "Владельцы скрытых сокетов показаны до закрытия Velkin: 21");
  EXPECT_EQ(kAppStringsPl.administrator.ownersShown.forCount(
                orvane::localePluralRule(OrvaneLocale::pl), 3),
            "Właściciele 3 ukrytych gniazd są widoczni do zamknięcia Velkina.");
  EXPECT_EQ(kAppStringsEn.administrator.ownersShown.forCount(orvane::PluralRule::oneOther, 1),
            "The owner of 1 hidden socket is shown until Velkin closes.");
}

// A value set into a sentence cannot forge a line or turn the words after it around: its
// controls are spelled out, and it sits between isolates of its own.
TEST(AppStringsTest, ValuesSetIntoSentencesAreIsolatedAndShowTheirControls) {
  const AppStrings& en = kAppStringsEn;
  EXPECT_EQ(AppStrings::filled(en.ending.ended, "rlo\u202egpj.exe\n", 9),
            "Ended \u2068rlo\\u202egpj.exe\\n\u2069 (9)");
  EXPECT_EQ(AppStrings::filled(en.ending.notAllowedUser, "a\xff", 9, "\u05d0\u2069\x1b"),
            "\u2068a\uFFFD\u2069 runs as \u2068\u05d0\\u2069\\x1b\u2069. Only that user or an "
            "administrator can end it, with this command:");
  EXPECT_EQ(en.socketUserLine("x\r\n"), "Socket opened by \u2068x\\r\\n\u2069");
  EXPECT_EQ(en.liveUpdateFailedLine("/tmp/\u202e"), "Live update failed: \u2068/tmp/\\u202e\u2069");
}

// The note under a value too long to show whole, in every language, in each form its plural
// rule picks for lengths of that size.
TEST(AppStringsTest, TheShortenedValuesNoteOfEveryLanguage) {
  const std::vector<std::vector<std::string>> expected = {
      {"Shortened: 1048576 characters in all, copied in full"},
      {"Сокращено: всего 1048576 символов, копируется целиком",
       "Сокращено: всего 1048571 символ, копируется целиком",
       "Сокращено: всего 1048572 символа, копируется целиком"},
      {"Dipersingkat: total 1048576 karakter, disalin utuh"},
      {"Zkráceno: celkem 1048576 znaků, zkopíruje se vše",
       "Zkráceno: celkem 1048571 znaků, zkopíruje se vše",
       "Zkráceno: celkem 1048572 znaků, zkopíruje se vše"},
      {"Gekürzt: insgesamt 1048576 Zeichen, kopiert wird alles"},
      {"Acortado: 1048576 caracteres en total, se copia completo"},
      {"Raccourci\u00A0: 1048576 caractères au total, copiés en entier"},
      {"Abbreviato: 1048576 caratteri in tutto, copiati per intero"},
      {"Ingekort: 1048576 tekens in totaal, volledig gekopieerd"},
      {"Skrócono: łącznie 1048576 znaków, kopiowana jest całość",
       "Skrócono: łącznie 1048571 znaków, kopiowana jest całość",
       "Skrócono: łącznie 1048572 znaki, kopiowana jest całość"},
      {"Encurtado: 1048576 caracteres no total, copiados por inteiro"},
      {"Förkortat: totalt 1048576 tecken, kopieras i sin helhet"},
      {"Kısaltıldı: toplam 1048576 karakter, tamamı kopyalanır"},
      {"已截断：共 1048576 个字符，复制时为全部内容"},
      {"一部のみ表示：全 1048576 文字、コピーでは全体をコピーします"},
      {"일부만 표시: 총 1048576자, 복사하면 전체가 복사됩니다"},
  };
  ASSERT_EQ(expected.size(), kOrvaneLocales.size());
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const AppStrings& strings = appStringsFor(kOrvaneLocales[i]);
    const orvane::PluralRule rule = orvane::localePluralRule(kOrvaneLocales[i]);
    const std::size_t counts[] = {1048576, 1048571, 1048572};
    for (std::size_t k = 0; k < expected[i].size(); ++k) {
      EXPECT_EQ(strings.valueShortened.forCount(rule, counts[k]), expected[i][k])
          << orvane::localeCode(kOrvaneLocales[i]) << " " << counts[k];
    }
  }
}

// The texts of a socket that several processes hold: the details view's heading of the others,
// the row's count of them, the end of a cut list, the confirmation's title, heading and warning
// (its name isolated), the ports' heading, and the outcome that counts the others.
TEST(AppStringsTest, SharedSocketTextsOfEveryLanguage) {
  const std::vector<std::vector<std::string>> expected = {
      {"Other processes holding this socket", "Shared with 1 other process",
       "Shared with 5 other processes", "and 1 more", "and 26 more", "End these processes?",
       "Also ended, since they hold the same sockets",
       "\u2068systemd\u2069 (1) cannot be ended and keeps the port open.",
       "Ports of these processes", "Ended \u2068nginx\u2069 (100). Also ended: 2 other processes"},
      {"Другие процессы с этим сокетом", "Открыт ещё в 1 процессе", "Открыт ещё в 5 процессах",
       "и ещё 1", "и ещё 26", "Завершить эти процессы?",
       "Также будут завершены: у них открыты те же сокеты",
       "Процесс \u2068systemd\u2069 (1) нельзя завершить, и порт останется открытым.",
       "Порты этих процессов",
       "Процесс \u2068nginx\u2069 (100) завершён. Также завершены ещё 2 процесса"},
      {"Proses lain yang memegang soket ini", "Dipakai bersama 1 proses lain",
       "Dipakai bersama 5 proses lain", "dan 1 lainnya", "dan 26 lainnya",
       "Akhiri proses-proses ini?", "Ikut diakhiri, karena memegang soket yang sama",
       "\u2068systemd\u2069 (1) tidak dapat diakhiri dan port tetap terbuka.",
       "Port proses-proses ini",
       "\u2068nginx\u2069 (100) telah diakhiri. Ikut diakhiri: 2 proses lain"},
      {"Další procesy, které drží tento soket", "Sdílí ho 1 další proces",
       "Sdílí ho 5 dalších procesů", "a 1 další", "a 26 dalších", "Ukončit tyto procesy?",
       "Ukončí se i tyto, protože drží tytéž sokety",
       "Proces \u2068systemd\u2069 (1) nelze ukončit a port zůstane otevřený.",
       "Porty těchto procesů",
       "Proces \u2068nginx\u2069 (100) byl ukončen. Ukončeny byly i 2 další procesy"},
      {"Weitere Prozesse mit diesem Socket", "Geteilt mit 1 weiteren Prozess",
       "Geteilt mit 5 weiteren Prozessen", "und 1 weiterer", "und 26 weitere",
       "Diese Prozesse beenden?", "Werden mit beendet, da sie dieselben Sockets halten",
       "\u2068systemd\u2069 (1) kann nicht beendet werden und hält den Port weiter offen.",
       "Ports dieser Prozesse",
       "\u2068nginx\u2069 (100) beendet. Ebenfalls beendet: 2 weitere Prozesse"},
      {"Otros procesos que tienen este socket", "Compartido con 1 proceso más",
       "Compartido con 5 procesos más", "y 1 más", "y 26 más", "¿Finalizar estos procesos?",
       "También se finalizarán, porque tienen los mismos sockets",
       "\u2068systemd\u2069 (1) no se puede finalizar y mantiene el puerto abierto.",
       "Puertos de estos procesos",
       "Se finalizó \u2068nginx\u2069 (100). También se finalizaron 2 procesos más"},
      {"Autres processus qui détiennent ce socket", "Partagé avec 1 autre processus",
       "Partagé avec 5 autres processus", "et 1 autre", "et 26 autres",
       "Terminer ces processus\u00A0?",
       "Seront aussi terminés, car ils détiennent les mêmes sockets",
       "\u2068systemd\u2069 (1) ne peut pas être terminé et garde le port ouvert.",
       "Ports de ces processus",
       "\u2068nginx\u2069 (100) a été terminé. Également terminés\u00A0: 2 autres processus"},
      {"Altri processi che detengono questo socket", "Condiviso con 1 altro processo",
       "Condiviso con 5 altri processi", "e 1 in più", "e 26 in più", "Terminare questi processi?",
       "Saranno terminati anche questi, perché detengono gli stessi socket",
       "\u2068systemd\u2069 (1) non può essere terminato e tiene aperta la porta.",
       "Porte di questi processi",
       "\u2068nginx\u2069 (100) terminato. Terminati anche 2 altri processi"},
      {"Andere processen met deze socket", "Gedeeld met 1 ander proces",
       "Gedeeld met 5 andere processen", "en 1 meer", "en 26 meer", "Deze processen beëindigen?",
       "Worden ook beëindigd, omdat ze dezelfde sockets hebben",
       "\u2068systemd\u2069 (1) kan niet worden beëindigd en houdt de poort open.",
       "Poorten van deze processen",
       "\u2068nginx\u2069 (100) beëindigd. Ook beëindigd: 2 andere processen"},
      {"Inne procesy z tym gniazdem", "Współdzielony z 1 innym procesem",
       "Współdzielony z 5 innymi procesami", "i jeszcze 1", "i jeszcze 26", "Zakończyć te procesy?",
       "Zostaną też zakończone, bo mają te same gniazda",
       "Nie można zakończyć \u2068systemd\u2069 (1), więc port pozostanie otwarty.",
       "Porty tych procesów", "Zakończono \u2068nginx\u2069 (100). Zakończono też 2 inne procesy"},
      {"Outros processos que mantêm este socket", "Compartilhado com 1 outro processo",
       "Compartilhado com 5 outros processos", "e mais 1", "e mais 26", "Encerrar estes processos?",
       "Também serão encerrados, pois mantêm os mesmos sockets",
       "\u2068systemd\u2069 (1) não pode ser encerrado e mantém a porta aberta.",
       "Portas destes processos",
       "\u2068nginx\u2069 (100) foi encerrado. Também foram encerrados 2 outros processos"},
      {"Andra processer som håller den här socketen", "Delas med 1 annan process",
       "Delas med 5 andra processer", "och 1 till", "och 26 till", "Avsluta de här processerna?",
       "Avslutas också, eftersom de håller samma socketar",
       "\u2068systemd\u2069 (1) kan inte avslutas och håller porten öppen.",
       "De här processernas portar",
       "\u2068nginx\u2069 (100) avslutades. Avslutade även 2 andra processer"},
      {"Bu soketi tutan diğer işlemler", "1 başka işlemle paylaşılıyor",
       "5 başka işlemle paylaşılıyor", "ve 1 tane daha", "ve 26 tane daha",
       "Bu işlemler sonlandırılsın mı?", "Aynı soketleri tuttukları için bunlar da sonlandırılacak",
       "\u2068systemd\u2069 (1) sonlandırılamaz ve portu açık tutar.", "Bu işlemlerin portları",
       "\u2068nginx\u2069 (100) sonlandırıldı. Ayrıca 2 başka işlem sonlandırıldı"},
      {"持有此套接字的其他进程", "与另外 1 个进程共享", "与另外 5 个进程共享", "还有 1 个",
       "还有 26 个", "结束这些进程？", "以下进程持有相同的套接字，也将一并结束",
       "\u2068systemd\u2069 (1) 无法结束，端口将保持打开。", "这些进程的端口",
       "已结束 \u2068nginx\u2069 (100)。另外还结束了 2 个进程"},
      {"このソケットを持つほかのプロセス", "ほかの 1 個のプロセスと共有",
       "ほかの 5 個のプロセスと共有", "ほか 1 件", "ほか 26 件", "これらのプロセスを終了しますか？",
       "同じソケットを持つため、これらも終了します",
       "\u2068systemd\u2069 (1) は終了できないため、ポートは開いたままになります。",
       "これらのプロセスのポート",
       "\u2068nginx\u2069 (100) を終了しました。ほかに 2 個のプロセスも終了しました"},
      {"이 소켓을 가진 다른 프로세스", "다른 프로세스 1개와 공유", "다른 프로세스 5개와 공유",
       "외 1개", "외 26개", "이 프로세스들을 종료할까요?",
       "같은 소켓을 가지고 있어 함께 종료됩니다",
       "\u2068systemd\u2069 (1)은(는) 종료할 수 없어 포트가 계속 열려 있습니다.",
       "이 프로세스들의 포트", "\u2068nginx\u2069 (100) 종료됨. 다른 프로세스 2개도 종료됨"},
  };
  ASSERT_EQ(expected.size(), kOrvaneLocales.size());
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const AppStrings& s = appStringsFor(kOrvaneLocales[i]);
    const orvane::PluralRule rule = orvane::localePluralRule(kOrvaneLocales[i]);
    const std::vector<std::string> actual = {
        std::string(s.holdersHeading),
        s.sharedWith.forCount(rule, 1),
        s.sharedWith.forCount(rule, 5),
        s.moreItems.forCount(rule, 1),
        s.moreItems.forCount(rule, 26),
        std::string(s.ending.titleMany),
        std::string(s.ending.alsoHolders),
        AppStrings::filled(s.ending.keepsPort, "systemd", 1),
        std::string(s.ending.portsHeadingMany),
        AppStrings::filled(s.ending.ended, "nginx", 100) + s.ending.othersEnded.forCount(rule, 2)};
    EXPECT_EQ(actual, expected[i]) << orvane::localeCode(kOrvaneLocales[i]);
    EXPECT_NE(s.ending.titleMany, s.ending.title);
    EXPECT_NE(s.ending.portsHeadingMany, s.portsHeading);
  }
}

// Start times in each language's own way of writing a date and a time, on both sides of noon.
TEST(AppStringsTest, DateAndTimeInEachLanguagesFormat) {
  std::tm evening{};
  evening.tm_year = 2026 - 1900;
  evening.tm_mon = 11;
  evening.tm_mday = 16;
  evening.tm_hour = 22;
  evening.tm_min = 45;
  evening.tm_sec = 7;
  std::tm morning{};
  morning.tm_year = 2026 - 1900;
  morning.tm_mon = 2;
  morning.tm_mday = 5;
  morning.tm_hour = 9;
  morning.tm_min = 4;
  morning.tm_sec = 31;
  const std::vector<std::pair<std::string_view, std::string_view>> expected = {
      {"12/16/2026, 10:45:07 PM", "3/5/2026, 9:04:31 AM"},
      {"16.12.2026, 22:45:07", "05.03.2026, 09:04:31"},
      {"16/12/2026 22.45.07", "05/03/2026 09.04.31"},
      {"16. 12. 2026 22:45:07", "5. 3. 2026 9:04:31"},
      {"16.12.2026, 22:45:07", "05.03.2026, 09:04:31"},
      {"16/12/2026, 22:45:07", "5/3/2026, 9:04:31"},
      {"16/12/2026 22:45:07", "05/03/2026 09:04:31"},
      {"16/12/2026, 22:45:07", "05/03/2026, 09:04:31"},
      {"16-12-2026 22:45:07", "05-03-2026 09:04:31"},
      {"16.12.2026, 22:45:07", "05.03.2026, 09:04:31"},
      {"16/12/2026 22:45:07", "05/03/2026 09:04:31"},
      {"2026-12-16 22:45:07", "2026-03-05 09:04:31"},
      {"16.12.2026 22:45:07", "05.03.2026 09:04:31"},
      {"2026/12/16 22:45:07", "2026/3/5 09:04:31"},
      {"2026/12/16 22:45:07", "2026/03/05 9:04:31"},
      {"2026. 12. 16. 오후 10:45:07", "2026. 3. 5. 오전 9:04:31"},
  };
  ASSERT_EQ(expected.size(), kOrvaneLocales.size());
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const AppStrings& s = appStringsFor(kOrvaneLocales[i]);
    EXPECT_EQ(s.dateTimeText(evening), expected[i].first) << orvane::localeCode(kOrvaneLocales[i]);
    EXPECT_EQ(s.dateTimeText(morning), expected[i].second) << orvane::localeCode(kOrvaneLocales[i]);
  }
  // The 12-hour clock has no hour 0: midnight and noon are 12.
  std::tm midnight = morning;
  midnight.tm_hour = 0;
  EXPECT_EQ(kAppStringsEn.dateTimeText(midnight), "3/5/2026, 12:04:31 AM");
  std::tm noon = morning;
  noon.tm_hour = 12;
  EXPECT_EQ(kAppStringsEn.dateTimeText(noon), "3/5/2026, 12:04:31 PM");
  EXPECT_EQ(kAppStringsKo.dateTimeText(noon), "2026. 3. 5. 오후 12:04:31");
}

// Runs the whole path of a count line: the record found for the language, the plural rule found
// from that record's locale, and the form that the rule picks, with the number set between its two
// parts.
TEST(AppStringsTest, FoundLineFollowsEachLanguagesPluralRule) {
  struct Case {
    OrvaneLocale locale;
    std::size_t count;
    std::string expected;
  };
  // The counts sit where the rules change. In Russian 1, 21 and 1001 share a form, while 11 and
  // 111 go with 5. Polish keeps its singular for 1 alone, so 21 is "21 połączeń", yet 22 and 104
  // go with 2. The languages with one singular and one plural take the plural at 0, as in "0
  // connexions". 1234 shows that no grouping mark is added, and Korean has text on both sides of
  // the number.
  const std::vector<Case> cases = {
      {OrvaneLocale::en, 0, "0 connections"},
      {OrvaneLocale::en, 1, "1 connection"},
      {OrvaneLocale::en, 2, "2 connections"},
      {OrvaneLocale::en, 21, "21 connections"},
      {OrvaneLocale::en, 1234, "1234 connections"},
      {OrvaneLocale::ru, 0, "Соединений: 0"},
      {OrvaneLocale::ru, 1, "Соединение: 1"},
      {OrvaneLocale::ru, 2, "Соединения: 2"},
      {OrvaneLocale::ru, 3, "Соединения: 3"},
      {OrvaneLocale::ru, 5, "Соединений: 5"},
      {OrvaneLocale::ru, 11, "Соединений: 11"},
      {OrvaneLocale::ru, 12, "Соединений: 12"},
      {OrvaneLocale::ru, 21, "Соединение: 21"},
      {OrvaneLocale::ru, 22, "Соединения: 22"},
      {OrvaneLocale::ru, 111, "Соединений: 111"},
      {OrvaneLocale::ru, 114, "Соединений: 114"},
      {OrvaneLocale::ru, 1001, "Соединение: 1001"},
      {OrvaneLocale::id, 1, "1 koneksi"},
      {OrvaneLocale::id, 7, "7 koneksi"},
      {OrvaneLocale::cs, 1, "1 spojení"},
      {OrvaneLocale::cs, 3, "3 spojení"},
      {OrvaneLocale::cs, 12, "12 spojení"},
      {OrvaneLocale::de, 0, "0 Verbindungen"},
      {OrvaneLocale::de, 1, "1 Verbindung"},
      {OrvaneLocale::es, 0, "0 conexiones"},
      {OrvaneLocale::es, 1, "1 conexión"},
      {OrvaneLocale::fr, 0, "0 connexions"},
      {OrvaneLocale::fr, 1, "1 connexion"},
      {OrvaneLocale::it, 0, "0 connessioni"},
      {OrvaneLocale::it, 1, "1 connessione"},
      {OrvaneLocale::it, 5, "5 connessioni"},
      {OrvaneLocale::nl, 0, "0 verbindingen"},
      {OrvaneLocale::nl, 1, "1 verbinding"},
      {OrvaneLocale::nl, 5, "5 verbindingen"},
      {OrvaneLocale::pl, 0, "0 połączeń"},
      {OrvaneLocale::pl, 1, "1 połączenie"},
      {OrvaneLocale::pl, 2, "2 połączenia"},
      {OrvaneLocale::pl, 4, "4 połączenia"},
      {OrvaneLocale::pl, 5, "5 połączeń"},
      {OrvaneLocale::pl, 12, "12 połączeń"},
      {OrvaneLocale::pl, 14, "14 połączeń"},
      {OrvaneLocale::pl, 21, "21 połączeń"},
      {OrvaneLocale::pl, 22, "22 połączenia"},
      {OrvaneLocale::pl, 104, "104 połączenia"},
      {OrvaneLocale::pt, 0, "0 conexões"},
      {OrvaneLocale::pt, 1, "1 conexão"},
      {OrvaneLocale::pt, 5, "5 conexões"},
      {OrvaneLocale::sv, 0, "0 anslutningar"},
      {OrvaneLocale::sv, 1, "1 anslutning"},
      {OrvaneLocale::sv, 5, "5 anslutningar"},
      {OrvaneLocale::tr, 1, "1 bağlantı"},
      {OrvaneLocale::tr, 5, "5 bağlantı"},
      {OrvaneLocale::zh, 1, "1 个连接"},
      {OrvaneLocale::zh, 1234, "1234 个连接"},
      {OrvaneLocale::ja, 1, "1 件の接続"},
      {OrvaneLocale::ja, 0, "0 件の接続"},
      {OrvaneLocale::ko, 1, "연결 1개"},
      {OrvaneLocale::ko, 12, "연결 12개"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(appStringsFor(c.locale).foundLine(c.count), c.expected)
        << orvane::localeCode(c.locale) << " " << c.count;
  }
}

TEST(AppStringsTest, EveryLanguageHasItsOwnRecordAndEnglishIsTheFallback) {
  // Collects addresses, not texts. A language without a table entry would fall back to the English
  // record, and its address would already be in the set, leaving the size one short of the number
  // of languages.
  std::set<const AppStrings*> records;
  for (OrvaneLocale locale : kOrvaneLocales) {
    const AppStrings& strings = appStringsFor(locale);
    records.insert(&strings);
    // The record's own language decides the plural rule of its count line.
    EXPECT_EQ(strings.locale, locale) << orvane::localeCode(locale);
  }
  EXPECT_EQ(records.size(), kOrvaneLocales.size());
  EXPECT_EQ(&appStringsFor(OrvaneLocale::en), &kAppStringsEn);
  EXPECT_EQ(&appStringsFor(OrvaneLocale::ko), &kAppStringsKo);
  // The cast makes a value that the table has no entry for. Comparing addresses proves that the
  // English record itself comes back, not one with equal texts.
  EXPECT_EQ(&appStringsFor(static_cast<OrvaneLocale>(99)), &kAppStringsEn);
}

TEST(AppStringsTest, EachRecordGivesExactlyTheCountFormsItsLanguagesRulePicks) {
  using orvane::PluralForm;
  for (OrvaneLocale locale : kOrvaneLocales) {
    const AppStrings& strings = appStringsFor(locale);
    std::set<PluralForm> picked;
    for (std::size_t count = 0; count < 200; ++count) {
      picked.insert(orvane::pluralForm(orvane::localePluralRule(locale), count));
    }
    const std::pair<const char*, const orvane::CountedText*> counted[] = {
        {"foundLineForms", &strings.foundLineForms},
        {"valueShortened", &strings.valueShortened},
        {"sharedWith", &strings.sharedWith},
        {"moreItems", &strings.moreItems},
        {"alsoChildren", &strings.ending.alsoChildren},
        {"childrenLeft", &strings.ending.childrenLeft},
        {"othersEnded", &strings.ending.othersEnded},
        {"ownersShown", &strings.administrator.ownersShown},
        {"saved", &strings.table.saved},
        {"childPortsHeading", &strings.ending.childPortsHeading},
    };
    for (const auto& [member, forms] : counted) {
      for (PluralForm form :
           {PluralForm::one, PluralForm::few, PluralForm::many, PluralForm::other}) {
        const auto& text = forms->form(form);
        const bool given = !text.before.empty() || !text.after.empty();
        EXPECT_EQ(given, picked.contains(form))
            << orvane::localeCode(locale) << " " << member << " form " << static_cast<int>(form);
      }
    }
  }
}

// The table's, the filter menu's, the host names', saving's and the browser's texts: there in
// every language, with exactly the gaps each needs, and told apart where they stand together.
TEST(AppStringsTest, TableTextsOfEveryLanguage) {
  for (const OrvaneLocale locale : kOrvaneLocales) {
    const AppStrings& strings = appStringsFor(locale);
    const AppStrings::Table& t = strings.table;
    const std::string code(orvane::localeCode(locale));
    const struct {
      const char* member;
      std::string_view text;
      std::vector<std::string_view> gaps;
    } texts[] = {
        {"layoutChoice", t.layoutChoice, {}},
        {"cards", t.cards, {}},
        {"table", t.table, {}},
        {"port", t.port, {}},
        {"protocol", t.protocol, {}},
        {"localAddress", t.localAddress, {}},
        {"remoteAddress", t.remoteAddress, {}},
        {"state", t.state, {}},
        {"process", t.process, {}},
        {"pid", t.pid, {}},
        {"user", t.user, {}},
        {"portName", t.portName, {}},
        {"sent", t.sent, {}},
        {"received", t.received, {}},
        {"columnsMenu", t.columnsMenu, {}},
        {"moveLeft", t.moveLeft, {}},
        {"moveRight", t.moveRight, {}},
        {"resetColumns", t.resetColumns, {}},
        {"sortedBy", t.sortedBy, {"{column}", "{direction}"}},
        {"thenBy", t.thenBy, {"{column}", "{direction}"}},
        {"ascending", t.ascending, {}},
        {"descending", t.descending, {}},
        {"defaultOrder", t.defaultOrder, {}},
        {"keyNumber", t.keyNumber, {"{n}"}},
        {"headerHint", t.headerHint, {}},
        {"filter", t.filter, {}},
        {"loopback", t.loopback, {}},
        {"showHostNames", t.showHostNames, {}},
        {"remoteNamed", t.remoteNamed, {"{address}", "{name}"}},
        {"saveList", t.saveList, {}},
        {"saveTitle", t.saveTitle, {}},
        {"csvFiles", t.csvFiles, {}},
        {"jsonFiles", t.jsonFiles, {}},
        {"saveFailed", t.saveFailed, {"{error}"}},
        {"openInBrowser", t.openInBrowser, {}},
    };
    for (const auto& text : texts) {
      const std::string where = code + " " + text.member;
      EXPECT_FALSE(text.text.empty()) << where;
      EXPECT_FALSE(text.text.ends_with(' ')) << where;
      std::string rest(text.text);
      for (const std::string_view gap : text.gaps) {
        const std::size_t at = rest.find(gap);
        ASSERT_NE(at, std::string::npos) << where << " lacks " << gap;
        rest.erase(at, gap.size());
      }
      EXPECT_EQ(rest.find('{'), std::string::npos) << where << " has a gap too many";
    }
    EXPECT_TRUE(t.saveList.ends_with("\u2026")) << code;
    EXPECT_NE(t.cards, t.table) << code;
    EXPECT_NE(t.ascending, t.descending) << code;
    EXPECT_NE(t.localAddress, t.remoteAddress) << code;
    for (const std::size_t count : {1u, 2u, 5u, 21u}) {
      const std::string line = strings.savedLine(count, "/tmp/ports.csv");
      EXPECT_NE(line.find(std::to_string(count)), std::string::npos) << code << " " << line;
      EXPECT_NE(line.find("\u2068/tmp/ports.csv\u2069"), std::string::npos) << code << " " << line;
      EXPECT_EQ(line.find('{'), std::string::npos) << code << " " << line;
    }
  }
  const AppStrings& en = kAppStringsEn;
  EXPECT_EQ(en.savedLine(1, "a.csv"), "Saved 1 row to \u2068a.csv\u2069");
  EXPECT_EQ(en.savedLine(3, "a.csv"), "Saved 3 rows to \u2068a.csv\u2069");
  EXPECT_EQ(kAppStringsRu.savedLine(22, "a"), "Сохранены 22 строки в \u2068a\u2069");
  EXPECT_EQ(kAppStringsPl.savedLine(5, "a"), "Zapisano 5 wierszy do pliku \u2068a\u2069");
  EXPECT_EQ(kAppStringsCs.savedLine(3, "a"), "Uloženy 3 řádky do \u2068a\u2069");
  // The address and the name are outside texts: their controls are spelled out, the name isolated.
  EXPECT_EQ(en.remoteNamedLine("140.82.112.3:443", "evil\u202e.com\n"),
            "140.82.112.3:443 (calls itself \u2068evil\\u202e.com\\n\u2069)");
  EXPECT_EQ(en.saveFailedLine("No space left on device"),
            "Could not save the list: \u2068No space left on device\u2069");
}

TEST(AppStringsTest, TheProviderFollowsTheInterfaceLanguage) {
  // Declared first and so destroyed last, after the container and the subscription that are used
  // with it.
  runtime::RunLoop loop;
  orvane::testing::ScopedEnvironment environment;
  // Done before the container exists, so that a value set on the machine running the test does not
  // decide the language in place of the settings text below.
  environment.set("ORVANE_LOCALE", std::nullopt);
  auto settings = std::make_shared<orvane::testing::FakeSettingsService>();
  settings->texts["locale"] = "en";
  // The override puts the fake in place of the real settings service, so the test neither depends
  // on stored settings nor changes them.
  runtime::ProviderContainer container(
      {orvane::settingsServiceProvider.overrideWithValue(settings)});

  EXPECT_EQ(container.read(appStringsProvider), &kAppStringsEn);
  int rebuilt = 0;
  // The subscription is kept in a variable so that it lasts to the end of the test. The callback
  // captures rebuilt by reference, which works because rebuilt is declared earlier and therefore
  // outlives it.
  auto subscription = container.listen(appStringsProvider, [&] { ++rebuilt; });
  // Setting the language is asynchronous. Waiting on the loop lets it finish before the provider
  // is read again.
  loop.wait(container.notifier(orvane::orvaneLocaleProvider).set(OrvaneLocale::de));
  EXPECT_EQ(container.read(appStringsProvider), &kAppStringsDe);
  // 3 takes the German plural, which shows that the count line follows the new record as well as
  // the fixed texts do.
  EXPECT_EQ(container.read(appStringsProvider)->foundLine(3), "3 Verbindungen");
  // One change of language has to notify the listener once: 0 would mean that the provider missed
  // it, 2 that a single change was announced twice.
  EXPECT_EQ(rebuilt, 1);
}

}  // namespace
}  // namespace velkin
