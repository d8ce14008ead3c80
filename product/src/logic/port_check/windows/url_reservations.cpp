#include "product/src/logic/port_check/windows/url_reservations.h"

// windows.h before the others: they need its types.
#include <windows.h>

#include <http.h>
#include <sddl.h>

#include <cstdint>
#include <memory>

#include "runtime/system/unique_handle.h"
#include "runtime/system/utf16.h"

namespace velkin::windows_ports {

namespace {

// HTTP.sys's configuration calls for as long as one reading takes.
class HttpConfigSession {
 public:
  HttpConfigSession()
      : started_(::HttpInitialize(HTTPAPI_VERSION{1, 0}, HTTP_INITIALIZE_CONFIG, nullptr) ==
                 NO_ERROR) {}
  HttpConfigSession(const HttpConfigSession&) = delete;
  HttpConfigSession& operator=(const HttpConfigSession&) = delete;
  ~HttpConfigSession() {
    if (started_) ::HttpTerminate(HTTP_INITIALIZE_CONFIG, nullptr);
  }
  bool started() const { return started_; }

 private:
  bool started_;
};

struct LocalFreer {
  void operator()(void* memory) const { ::LocalFree(memory); }
};

std::string accountName(PSID sid) {
  wchar_t name[256];
  wchar_t domain[256];
  DWORD nameSize = 256;
  DWORD domainSize = 256;
  SID_NAME_USE use;
  if (::LookupAccountSidW(nullptr, sid, name, &nameSize, domain, &domainSize, &use)) {
    const std::wstring account =
        domainSize > 0 ? std::wstring(domain, domainSize) + L"\\" + std::wstring(name, nameSize)
                       : std::wstring(name, nameSize);
    return runtime::toUtf8(account);
  }
  wchar_t* text = nullptr;
  if (!::ConvertSidToStringSidW(sid, &text)) return {};
  const std::unique_ptr<wchar_t, LocalFreer> owned(text);
  return runtime::toUtf8(std::wstring_view(text));
}

}  // namespace

std::vector<std::string> accountsOfSecurityDescriptor(std::wstring_view sddl) {
  std::vector<std::string> accounts;
  const std::wstring text(sddl);
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
    return accounts;
  }
  const std::unique_ptr<void, LocalFreer> owned(descriptor);
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL acl = nullptr;
  if (!::GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted) || !present || !acl) {
    return accounts;
  }
  for (DWORD i = 0; i < acl->AceCount; ++i) {
    void* entry = nullptr;
    if (!::GetAce(acl, i, &entry)) continue;
    const auto* header = static_cast<const ACE_HEADER*>(entry);
    if (header->AceType != ACCESS_ALLOWED_ACE_TYPE) continue;
    auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
    std::string name = accountName(reinterpret_cast<PSID>(&allowed->SidStart));
    if (!name.empty()) accounts.push_back(std::move(name));
  }
  return accounts;
}

std::vector<UrlReservation> readUrlReservations() {
  std::vector<UrlReservation> reservations;
  const HttpConfigSession session;
  if (!session.started()) return reservations;
  // One reservation per call, by its index, until the system has no more.
  for (DWORD index = 0;; ++index) {
    HTTP_SERVICE_CONFIG_URLACL_QUERY query{};
    query.QueryDesc = HttpServiceConfigQueryNext;
    query.dwToken = index;
    ULONG size = 0;
    ULONG result = ::HttpQueryServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &query,
                                                   sizeof query, nullptr, 0, &size, nullptr);
    if (result != ERROR_INSUFFICIENT_BUFFER || size == 0) break;
    // Words of 8 bytes, aligned for the pointers of the record.
    std::vector<std::uint64_t> buffer((size + 7) / 8);
    result = ::HttpQueryServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &query,
                                             sizeof query, buffer.data(), size, &size, nullptr);
    if (result != NO_ERROR) break;
    const auto* set = reinterpret_cast<const HTTP_SERVICE_CONFIG_URLACL_SET*>(buffer.data());
    if (!set->KeyDesc.pUrlPrefix) continue;
    UrlReservation reservation{runtime::toUtf8(std::wstring_view(set->KeyDesc.pUrlPrefix)), {}};
    if (set->ParamDesc.pStringSecurityDescriptor) {
      reservation.users = accountsOfSecurityDescriptor(set->ParamDesc.pStringSecurityDescriptor);
    }
    reservations.push_back(std::move(reservation));
  }
  return reservations;
}

bool runsElevated() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  const runtime::UniqueHandle owned(token);
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  if (!::GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size)) {
    return false;
  }
  return elevation.TokenIsElevated != 0;
}

}  // namespace velkin::windows_ports
