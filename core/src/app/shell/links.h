#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/src/app/locale/orvane_locale.h"
#include "runtime/async/future.h"

namespace orvane {

// An operation that could not be carried out, such as an address the system would not open.
class StateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The feedback page of the maker's site for `locale`: <site>/feedback/ for English,
// <site>/<code>/feedback/ for every other language; trailing slashes of `siteUrl` are dropped.
std::string orvaneFeedbackUrl(OrvaneLocale locale, std::string_view siteUrl);

// Opens `url` in the user's default browser. Completes when the system has accepted the
// address; fails with StateError when it refused it ("<opener> failed for "<url>" (code N)").
// The work is done before this returns; the result only reports it.
//  - Windows: ShellExecuteW of the system directory's shell32.dll, bound on every call.
//  - Elsewhere: the desktop's opener, xdg-open, started without a shell; its exit code is the
//    code, and 127 when it cannot be started.
runtime::Future<void> openUrl(std::string url);

}  // namespace orvane
