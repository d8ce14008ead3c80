// The resources and the import table of the built velkin.exe, read back through Windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "host/windows/tests/test_support.h"

namespace velkin {
namespace {

struct ModuleFreer {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
using ModulePtr = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFreer>;

std::wstring programPath() {
  return testing::programFolder() + L"velkin.exe";
}

#pragma pack(push, 2)
struct IconGroupEntry {
  BYTE width;
  BYTE height;
  BYTE colorCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytesInResource;
  WORD id;
};
struct IconGroupHeader {
  WORD reserved;
  WORD type;
  WORD count;
  IconGroupEntry entries[1];
};
#pragma pack(pop)

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module_.reset(LoadLibraryExW(programPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    ASSERT_NE(module_, nullptr) << "cannot read velkin.exe";
  }

  std::string resource(LPCWSTR type, LPCWSTR name, WORD language) {
    const HRSRC found = FindResourceExW(module_.get(), type, name, language);
    if (!found) return {};
    const HGLOBAL loaded = LoadResource(module_.get(), found);
    return std::string(static_cast<const char*>(LockResource(loaded)),
                       SizeofResource(module_.get(), found));
  }

  ModulePtr module_;
};

constexpr WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

TEST_F(ResourcesTest, IconGroup101HoldsSevenSizesAt32Bits) {
  const std::string group = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(101), kUsEnglish);
  ASSERT_GE(group.size(), sizeof(IconGroupHeader));
  const auto* header = reinterpret_cast<const IconGroupHeader*>(group.data());
  ASSERT_EQ(header->count, 7);
  std::set<int> sizes;
  for (int index = 0; index < header->count; ++index) {
    const IconGroupEntry& entry = header->entries[index];
    EXPECT_EQ(entry.bitCount, 32);
    EXPECT_EQ(entry.width, entry.height);
    sizes.insert(entry.width == 0 ? 256 : entry.width);
    EXPECT_FALSE(resource(RT_ICON, MAKEINTRESOURCEW(entry.id), kUsEnglish).empty());
  }
  EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST_F(ResourcesTest, VersionBlockDescribesTheProduct) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(programPath().c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(programPath().c_str(), 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00000001u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00000001u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
  EXPECT_EQ(fixed->dwFileFlags, 0u);
  EXPECT_EQ(fixed->dwFileOS, 4u);
  EXPECT_EQ(fixed->dwFileType, 1u);
  EXPECT_EQ(fixed->dwFileSubtype, 0u);
  EXPECT_EQ(fixed->dwFileDateMS, 0u);
  EXPECT_EQ(fixed->dwFileDateLS, 0u);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 1252);

  const std::pair<const wchar_t*, const wchar_t*> strings[] = {
      {L"CompanyName", L"Orvane"},           {L"FileDescription", L"Velkin"},
      {L"FileVersion", L"0.1.0+1"},          {L"InternalName", L"velkin"},
      {L"LegalCopyright", L"\u00a9 Orvane"}, {L"OriginalFilename", L"velkin.exe"},
      {L"ProductName", L"Velkin"},           {L"ProductVersion", L"0.1.0+1"},
  };
  for (const auto& [name, expected] : strings) {
    wchar_t* value = nullptr;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904E4\\") + name;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
        << ::testing::PrintToString(std::wstring(name));
    EXPECT_STREQ(value, expected);
  }
}

TEST_F(ResourcesTest, ManifestAsksForPerMonitorDpiAwarenessAndWindows10) {
  const std::string manifest = resource(RT_MANIFEST, MAKEINTRESOURCEW(1), kUsEnglish);
  ASSERT_FALSE(manifest.empty());
  for (const char* part :
       {"level=\"asInvoker\"", "uiAccess=\"false\"", ">PerMonitorV2</dpiAwareness>",
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"}) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  }
}

TEST(ProgramImage, IsAnX64GuiProgramBoundToTheEngineAndPluginsAtLoadTime) {
  const ModulePtr image(
      LoadLibraryExW(programPath().c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
  ASSERT_NE(image, nullptr);
  const auto* base = reinterpret_cast<const BYTE*>(image.get());
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
  EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
  EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);

  std::set<std::string> imports;
  const IMAGE_DATA_DIRECTORY& directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* entry =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       entry->Name != 0; ++entry) {
    std::string name = reinterpret_cast<const char*>(base + entry->Name);
    for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    imports.insert(name);
  }
  for (const char* library :
       {"velkin_engine.dll", "velkin_screen_info_plugin.dll", "velkin_window_manager_plugin.dll"}) {
    EXPECT_EQ(imports.count(library), 1u) << library;
  }
  // Bound at run time from the system directory, not through the import table.
  EXPECT_EQ(imports.count("dwmapi.dll"), 0u);
}

}  // namespace
}  // namespace velkin
