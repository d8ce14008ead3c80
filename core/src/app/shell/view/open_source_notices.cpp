#include "core/src/app/shell/view/open_source_notices.h"

#include <nlohmann/json.hpp>

namespace orvane {

namespace {

// The MIT licence's terms, after the copyright line of each work that is under it.
constexpr std::string_view kMitTerms =
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this "
    "software and associated documentation files (the \"Software\"), to deal in the Software "
    "without restriction, including without limitation the rights to use, copy, modify, merge, "
    "publish, distribute, sublicense, and/or sell copies of the Software, and to permit persons "
    "to whom the Software is furnished to do so, subject to the following conditions:\n\n"
    "The above copyright notice and this permission notice shall be included in all copies or "
    "substantial portions of the Software.\n\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, "
    "INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR "
    "PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE "
    "FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR "
    "OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER "
    "DEALINGS IN THE SOFTWARE.";

#if defined(__MINGW32__)
// The BSD licence of the part of MinGW-w64's POSIX threads library that Lockless Inc. wrote; the
// rest is under the MIT licence.
constexpr std::string_view kWinpthreadsBsdLicense =
    "Copyright (c) 2010 Lockless Inc.\n\n"
    "Redistribution and use in source and binary forms, with or without modification, are "
    "permitted provided that the following conditions are met:\n\n"
    "* Redistributions of source code must retain the above copyright notice, this list of "
    "conditions and the following disclaimer.\n"
    "* Redistributions in binary form must reproduce the above copyright notice, this list of "
    "conditions and the following disclaimer in the documentation and/or other materials "
    "provided with the distribution.\n"
    "* Neither the name of Lockless Inc. nor the names of its contributors may be used to "
    "endorse or promote products derived from this software without specific prior written "
    "permission.\n\n"
    "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AN ANY "
    "EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF "
    "MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE "
    "COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, "
    "EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF "
    "SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) "
    "HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR "
    "TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS "
    "SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.";
#endif

}  // namespace

std::vector<OpenSourceNotice> openSourceNotices(std::string_view qtVersion,
                                                const OrvaneShellStrings& strings) {
  std::vector<OpenSourceNotice> notices;
  notices.push_back({"Qt", std::string(qtVersion), "GNU LGPL 3.0", std::string(strings.qtNotice)});
  notices.push_back({"JSON for Modern C++ (nlohmann/json)",
                     std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + "." +
                         std::to_string(NLOHMANN_JSON_VERSION_MINOR) + "." +
                         std::to_string(NLOHMANN_JSON_VERSION_PATCH),
                     "MIT", "Copyright (c) 2013-2022 Niels Lohmann\n\n" + std::string(kMitTerms)});
#if defined(__MINGW32__)
  notices.push_back({"GNU C++ runtime (libstdc++, libgcc)", __VERSION__,
                     "GNU GPL 3.0 + GCC Runtime Library Exception 3.1",
                     std::string(strings.gccRuntimeNotice)});
  notices.push_back({"MinGW-w64 POSIX threads (winpthreads)",
                     std::to_string(__MINGW64_VERSION_MAJOR) + "." +
                         std::to_string(__MINGW64_VERSION_MINOR) + "." +
                         std::to_string(__MINGW64_VERSION_BUGFIX),
                     "MIT, BSD 3-Clause",
                     std::string(strings.winpthreadsNotice) +
                         "\n\nCopyright (c) 2011-2016 mingw-w64 project\n\n" +
                         std::string(kMitTerms) + "\n\n" + std::string(kWinpthreadsBsdLicense)});
#endif
  return notices;
}

}  // namespace orvane
