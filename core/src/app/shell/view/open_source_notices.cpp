#include "core/src/app/shell/view/open_source_notices.h"

#include <nlohmann/json.hpp>

namespace orvane {

namespace {

constexpr std::string_view kQtNotice =
    "The user interface is built with the Qt libraries (Qt Core, Qt GUI, Qt QML, Qt Quick, "
    "Qt Quick Controls, Qt SVG), copyright The Qt Company Ltd. and other contributors, used "
    "under the terms of the GNU Lesser General Public License version 3 "
    "(https://www.gnu.org/licenses/lgpl-3.0.html). The libraries are linked dynamically and may "
    "be replaced; their source code is available from https://download.qt.io/.";

constexpr std::string_view kMitNotice =
    "Copyright (c) 2013-2022 Niels Lohmann\n\n"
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
constexpr std::string_view kGccRuntimeNotice =
    "The GNU C++ runtime (libstdc++, libgcc), copyright the Free Software Foundation, is "
    "linked into the program under the GNU General Public License version 3 with the GCC "
    "Runtime Library Exception version 3.1 (https://www.gnu.org/licenses/gcc-exception-3.1.html).";
#endif

}  // namespace

std::vector<OpenSourceNotice> openSourceNotices(std::string_view qtVersion) {
  std::vector<OpenSourceNotice> notices;
  notices.push_back({"Qt", std::string(qtVersion), "GNU LGPL 3.0", std::string(kQtNotice)});
  notices.push_back({"JSON for Modern C++ (nlohmann/json)",
                     std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + "." +
                         std::to_string(NLOHMANN_JSON_VERSION_MINOR) + "." +
                         std::to_string(NLOHMANN_JSON_VERSION_PATCH),
                     "MIT", std::string(kMitNotice)});
#if defined(__MINGW32__)
  notices.push_back({"GNU C++ runtime", __VERSION__,
                     "GNU GPL 3.0 with the GCC Runtime Library Exception",
                     std::string(kGccRuntimeNotice)});
#endif
  return notices;
}

}  // namespace orvane
