#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/src/platform/installer_language/installer_language.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace orvane {
namespace {

#ifndef _WIN32

TEST(InstallerLanguageTest, GivesNoneWithoutARegistry) {
  EXPECT_EQ(readInstallerLanguage("velkin"), std::nullopt);
}

#else

// Writes real registry values under Software\Orvane\<an id of the test's own> and removes the
// keys afterwards, so the lookup is exercised against the registry itself.
class InstallerLanguageTest : public ::testing::Test {
 protected:
  const std::string id_ = "velkin-test-" + std::to_string(GetCurrentProcessId());
  const std::wstring subkey_ =
      L"Software\\Orvane\\velkin-test-" + std::to_wstring(GetCurrentProcessId());

  void TearDown() override {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) RegDeleteTreeW(root, subkey_.c_str());
  }

  // Stores `units` (embedded NULs included) as a REG_SZ with its terminating NUL.
  bool writeString(HKEY root, const std::wstring& units) {
    std::vector<wchar_t> data(units.begin(), units.end());
    data.push_back(L'\0');
    return write(root, REG_SZ, data.data(), static_cast<DWORD>(data.size() * sizeof(wchar_t)));
  }

  bool write(HKEY root, DWORD type, const void* data, DWORD bytes) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(root, subkey_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
      return false;
    }
    const LSTATUS result =
        RegSetValueExW(key, L"InstallerLanguage", 0, type, static_cast<const BYTE*>(data), bytes);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
  }

  void writeMachineOrSkip(const std::wstring& units) {
    if (!writeString(HKEY_LOCAL_MACHINE, units)) GTEST_SKIP() << "no write access to HKLM";
  }
};

TEST_F(InstallerLanguageTest, NoKeyInEitherHiveGivesNone) {
  EXPECT_EQ(readInstallerLanguage(id_), std::nullopt);
}

TEST_F(InstallerLanguageTest, TheValueIsReadTrimmedAndCutAtTheFirstNul) {
  struct Case {
    std::wstring stored;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {L"de", "de"},
      {L"  de \t", "de"},
      {std::wstring(L"de\0fr", 5), "de"},
      {std::wstring(L"\0de", 3), ""},
      {L"\u0420\u0443\u0441\u0441\u043a\u0438\u0439", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
      {std::wstring(63, L'x'), std::string(63, 'x')},
      {std::wstring(64, L'x'), std::nullopt},
      {std::wstring(200, L'x'), std::nullopt},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(writeString(HKEY_CURRENT_USER, c.stored));
    EXPECT_EQ(readInstallerLanguage(id_), c.expected) << "stored length " << c.stored.size();
  }
}

TEST_F(InstallerLanguageTest, AValueThatIsNotAStringGivesNone) {
  const DWORD number = 7;
  ASSERT_TRUE(write(HKEY_CURRENT_USER, REG_DWORD, &number, sizeof number));
  EXPECT_EQ(readInstallerLanguage(id_), std::nullopt);
}

TEST_F(InstallerLanguageTest, TheCurrentUsersValueWinsOverTheMachines) {
  writeMachineOrSkip(L"de");
  EXPECT_EQ(readInstallerLanguage(id_), "de") << "the machine's value when the user has none";

  ASSERT_TRUE(writeString(HKEY_CURRENT_USER, L"fr"));
  EXPECT_EQ(readInstallerLanguage(id_), "fr");

  // An empty text is a result: the machine's hive is not consulted.
  ASSERT_TRUE(writeString(HKEY_CURRENT_USER, L""));
  EXPECT_EQ(readInstallerLanguage(id_), "");
}

TEST_F(InstallerLanguageTest, AnUnusableUserValueFallsBackToTheMachine) {
  writeMachineOrSkip(L"ru");
  ASSERT_TRUE(writeString(HKEY_CURRENT_USER, std::wstring(64, L'x')));
  EXPECT_EQ(readInstallerLanguage(id_), "ru");
}

#endif

}  // namespace
}  // namespace orvane
