/*
 * Compares the records reached through appStringsFor with expected texts written out again here,
 * so a change of wording has to be made in both places. The expected rows follow the order of
 * kOrvaneLocales and are matched by index. The general texts share one table that two tests read
 * through a pointer to member; the live-mode and row texts have tables of their own. The count
 * line is checked by sample counts and by comparing the forms a record gives with those its plural
 * rule picks. The last test changes the language in a provider container and expects the other
 * record.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/app_providers/tests/fake_settings_service.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "core/src/app/locale/tests/scoped_environment.h"
#include "product/src/l10n/app_strings.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using orvane::kOrvaneLocales;
using orvane::OrvaneLocale;

// One row covers one member of AppStrings in all languages. The pointer to member lets a single
// loop read whichever text the row is about, so covering another member takes a new row and no new
// code.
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

// Every fixed text of every language, exactly.
const std::vector<TextRow> kExpectedTexts = {
    {"loading",
     &AppStrings::loading,
     {"Asking Windows about open ports…", "Спрашиваем Windows об открытых портах…",
      "Bertanya ke Windows soal port yang terbuka…", "Ptáme se Windows na otevřené porty…",
      "Wir fragen Windows nach offenen Ports…", "Preguntándole a Windows por los puertos abiertos…",
      "On interroge Windows sur les ports ouverts…", "Chiediamo a Windows quali porte sono aperte…",
      "We vragen Windows naar open poorten…", "Pytamy Windows o otwarte porty…",
      "Perguntando ao Windows sobre as portas abertas…", "Frågar Windows om öppna portar…",
      "Windows’a açık portları soruyoruz…", "正在向 Windows 询问打开的端口…",
      "Windows に開いているポートを問い合わせています…", "Windows에 열린 포트를 물어보는 중…"}},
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
  // Guards the outer index only. Each row has to carry its three entries, since operator[] on a
  // vector does no range check.
  ASSERT_EQ(expected.size(), kOrvaneLocales.size());
  for (std::size_t i = 0; i < kOrvaneLocales.size(); ++i) {
    const AppStrings& strings = appStringsFor(kOrvaneLocales[i]);
    const std::string code(orvane::localeCode(kOrvaneLocales[i]));
    EXPECT_EQ(strings.live, expected[i][0]) << code;
    EXPECT_EQ(strings.liveHint, expected[i][1]) << code;
    EXPECT_EQ(strings.liveUpdateFailed, expected[i][2]) << code;
    // The line is a plain concatenation, so any space before the error has to be part of the text
    // itself: "Live update failed: " gives "Live update failed: timed out". The Chinese and
    // Japanese texts end in a full-width colon and add no space.
    EXPECT_EQ(strings.liveUpdateFailedLine("timed out"), std::string(expected[i][2]) + "timed out")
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

// Ties the records to the plural rules in both directions, whatever the wording is. Changing a
// language's rule, or leaving a form out of a record, fails here even if no sample count above
// happens to hit it.
TEST(AppStringsTest, EachRecordGivesExactlyTheCountFormsItsLanguagesRulePicks) {
  using orvane::PluralForm;
  for (OrvaneLocale locale : kOrvaneLocales) {
    const AppStrings& strings = appStringsFor(locale);
    std::set<PluralForm> picked;
    // The range takes in the irregular teens of both hundreds, such as 11 and 111, as well as 1,
    // 21 and 101. A form that a rule picked only for counts of 200 or more would be missed.
    for (std::size_t count = 0; count < 200; ++count) {
      picked.insert(orvane::pluralForm(orvane::localePluralRule(locale), count));
    }
    // A form added to the plural rules has to be added to this list as well to be compared.
    for (PluralForm form :
         {PluralForm::one, PluralForm::few, PluralForm::many, PluralForm::other}) {
      const auto& text = strings.foundLineForms.form(form);
      // Text on either side is enough: Russian fills only the part before the number, English only
      // the part after it, and Korean both. A form left out of a record is blank on both sides.
      const bool given = !text.before.empty() || !text.after.empty();
      // Fails for a picked form without text, which would leave the number without its word, and
      // for a text that no count here uses. Polish picks one at 1, few at 2 and many at 0, so its
      // record gives these three and leaves out other.
      EXPECT_EQ(given, picked.contains(form))
          << orvane::localeCode(locale) << " form " << static_cast<int>(form);
    }
  }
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
