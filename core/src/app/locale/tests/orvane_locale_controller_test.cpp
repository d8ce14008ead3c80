#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "core/src/app/locale/system_locale.h"
#include "core/src/testing/fake_settings_service.h"
#include "core/src/testing/scoped_environment.h"
#include "runtime/async/run_loop.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace orvane {
namespace {

int processId() {
#ifdef _WIN32
  return static_cast<int>(GetCurrentProcessId());
#else
  return static_cast<int>(getpid());
#endif
}

// Every source of the language is under the test's control: the environment, the settings store
// and (on Windows) the registry under an id of the test's own.
class OrvaneLocaleControllerTest : public ::testing::Test {
 protected:
  OrvaneLocaleControllerTest() {
    environment_.set("ORVANE_LOCALE", std::nullopt);
#ifndef _WIN32
    environment_.set("LC_ALL", "ja_JP.UTF-8");
    environment_.set("LC_MESSAGES", std::nullopt);
    environment_.set("LANG", std::nullopt);
#endif
  }
  ~OrvaneLocaleControllerTest() override {
    container_.reset();
#ifdef _WIN32
    const std::wstring subkey = L"Software\\Orvane\\" + std::wstring(id_.begin(), id_.end());
    RegDeleteTreeW(HKEY_CURRENT_USER, subkey.c_str());
#endif
  }

  // What the operating system's locale alone decides (ja on POSIX, set above).
  static OrvaneLocale systemChoice() {
    return parseLocale(systemLocaleName()).value_or(OrvaneLocale::en);
  }

  runtime::ProviderContainer& container() {
    if (!container_) {
      auto spec = std::make_shared<const AppSpec>(AppSpec{
          id_, "Velkin", "0.1.0", "Orvane", "https://orvane.example", {1100, 760}, {680, 480}});
      container_ = std::make_unique<runtime::ProviderContainer>(
          std::vector<runtime::Override>{appSpecProvider.overrideWithValue(spec),
                                         settingsServiceProvider.overrideWithValue(settings_)});
    }
    return *container_;
  }
  OrvaneLocale locale() {
    return container().read(orvaneLocaleProvider);
  }
  OrvaneLocaleController& controller() {
    return container().notifier(orvaneLocaleProvider);
  }
  // A later run of the program: a new container over the same store.
  void restart() {
    container_.reset();
  }

#ifdef _WIN32
  void writeInstallerLanguage(const std::wstring& value) {
    const std::wstring subkey = L"Software\\Orvane\\" + std::wstring(id_.begin(), id_.end());
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, L"InstallerLanguage", 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
#endif

  runtime::RunLoop loop_;
  testing::ScopedEnvironment environment_;
  const std::string id_ = "velkin-test-" + std::to_string(processId());
  std::shared_ptr<orvane::testing::FakeSettingsService> settings_ =
      std::make_shared<orvane::testing::FakeSettingsService>();
  std::unique_ptr<runtime::ProviderContainer> container_;
};

TEST_F(OrvaneLocaleControllerTest, AFreshInstallationStoresItsFirstChoice) {
  EXPECT_EQ(locale(), systemChoice());
  ASSERT_EQ(settings_->writes.size(), 1u);
  EXPECT_EQ(settings_->texts.at("locale"), std::string(localeCode(systemChoice())));
}

#ifdef _WIN32
TEST_F(OrvaneLocaleControllerTest, TheInstallersLanguageDecidesOnlyTheFirstRun) {
  writeInstallerLanguage(L"de");
  EXPECT_EQ(locale(), OrvaneLocale::de);
  EXPECT_EQ(settings_->texts.at("locale"), "de");

  writeInstallerLanguage(L"fr");
  restart();
  EXPECT_EQ(locale(), OrvaneLocale::de) << "the stored value decides from the second run on";
  EXPECT_EQ(settings_->writes.size(), 1u);
}
#endif

TEST_F(OrvaneLocaleControllerTest, TheEnvironmentWinsOverTheStoredLanguage) {
  environment_.set("ORVANE_LOCALE", " FR-ca ");
  settings_->texts["locale"] = "ru";
  EXPECT_EQ(locale(), OrvaneLocale::fr);
  EXPECT_TRUE(settings_->writes.empty()) << "a stored language is not rewritten";
}

TEST_F(OrvaneLocaleControllerTest, TheEnvironmentsChoiceIsStoredWhenNothingIsStoredYet) {
  environment_.set("ORVANE_LOCALE", "fr");
  EXPECT_EQ(locale(), OrvaneLocale::fr);
  EXPECT_EQ(settings_->texts.at("locale"), "fr");
}

TEST_F(OrvaneLocaleControllerTest, AnEmptyOrUnknownEnvironmentValueIsPassedOver) {
  for (const char* value : {"", "  ", "xx", "eng"}) {
    environment_.set("ORVANE_LOCALE", value);
    settings_->texts["locale"] = "ru";
    restart();
    EXPECT_EQ(locale(), OrvaneLocale::ru) << "ORVANE_LOCALE=" << value;
  }
}

TEST_F(OrvaneLocaleControllerTest, AnUnknownStoredLanguageLeavesItToTheSystemWithoutARewrite) {
#ifdef _WIN32
  // The registry is not read once something is stored, however useless.
  writeInstallerLanguage(systemChoice() == OrvaneLocale::ko ? L"de" : L"ko");
#endif
  settings_->texts["locale"] = "xx";
  EXPECT_EQ(locale(), systemChoice());
  EXPECT_TRUE(settings_->writes.empty());
  EXPECT_EQ(settings_->texts.at("locale"), "xx");
}

TEST_F(OrvaneLocaleControllerTest, AStoredValueThatIsNotTextCountsAsMissingAndIsOverwritten) {
  settings_->nonTextKeys.insert("locale");
  OrvaneLocale expected = systemChoice();
#ifdef _WIN32
  writeInstallerLanguage(L"russian");
  expected = OrvaneLocale::ru;
#endif
  EXPECT_EQ(locale(), expected);
  EXPECT_EQ(settings_->getString("locale"), std::string(localeCode(expected)));
}

TEST_F(OrvaneLocaleControllerTest, AFailedFirstWriteKeepsTheChoiceAndIsReportedAsUnhandled) {
  std::vector<std::string> reported;
  runtime::UnhandledErrorHandler previous = runtime::setUnhandledErrorHandler(
      [&](std::exception_ptr error) { reported.push_back(runtime::errorText(error)); });
  settings_->failWrites = true;
  environment_.set("ORVANE_LOCALE", "sv");
  EXPECT_EQ(locale(), OrvaneLocale::sv);
  loop_.runUntilIdle();
  runtime::setUnhandledErrorHandler(previous);
  EXPECT_EQ(reported, std::vector<std::string>{"settings.json.tmp: disk full"});
}

TEST_F(OrvaneLocaleControllerTest, SetChangesTheLanguageAtOnceAndStoresIt) {
  settings_->texts["locale"] = "en";
  int notified = 0;
  auto subscription = container().listen(orvaneLocaleProvider, [&] { ++notified; });

  settings_->holdWrites = true;
  runtime::Future<void> done = controller().set(OrvaneLocale::ja);
  EXPECT_EQ(locale(), OrvaneLocale::ja);
  EXPECT_EQ(notified, 1);
  loop_.runUntilIdle();
  EXPECT_FALSE(done.isReady());
  settings_->heldWrites.at(0).resolve();
  loop_.wait(done);
  EXPECT_EQ(settings_->texts.at("locale"), "ja");

  // Picking the current language again still writes it, without a rebuild of the watchers.
  settings_->holdWrites = false;
  loop_.wait(controller().set(OrvaneLocale::ja));
  EXPECT_EQ(settings_->writes.size(), 2u);
  EXPECT_EQ(notified, 1);
}

TEST_F(OrvaneLocaleControllerTest, AFailedWriteFailsSetButTheLanguageStaysChanged) {
  settings_->texts["locale"] = "en";
  settings_->failWrites = true;
  runtime::Future<void> done = controller().set(OrvaneLocale::ko);
  EXPECT_THROW(loop_.wait(done), std::runtime_error);
  EXPECT_EQ(locale(), OrvaneLocale::ko);
}

}  // namespace
}  // namespace orvane
