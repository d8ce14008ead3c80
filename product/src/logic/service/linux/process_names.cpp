#include "product/src/logic/service/linux/process_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string_view>

#include "product/src/logic/service/linux/file_handles.h"

namespace velkin::linux_sockets {
namespace {

// The kernel marks the link of an executable that was replaced or removed after start.
constexpr std::string_view kDeletedMark = " (deleted)";

std::optional<std::string> executableName(int procFd, const std::string& pidText) {
  const std::string path = pidText + "/exe";
  char link[4096];
  const ssize_t length = ::readlinkat(procFd, path.c_str(), link, sizeof link);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof link) return std::nullopt;
  std::string_view target(link, static_cast<std::size_t>(length));
  if (target.ends_with(kDeletedMark)) target.remove_suffix(kDeletedMark.size());
  const std::size_t slash = target.rfind('/');
  if (slash != std::string_view::npos) target.remove_prefix(slash + 1);
  if (target.empty()) return std::nullopt;
  return std::string(target);
}

// The kernel's command name (at most 15 bytes), or nothing when the process has ended.
std::optional<std::string> commandName(int procFd, const std::string& pidText) {
  std::string name;
  if (!readFileAt(procFd, (pidText + "/comm").c_str(), name)) return std::nullopt;
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

}  // namespace

std::shared_ptr<const std::string> processNameOf(int procFd, std::int64_t pid) {
  const std::string pidText = std::to_string(pid);
  std::optional<std::string> name = executableName(procFd, pidText);
  if (!name) name = commandName(procFd, pidText);
  if (!name) return nullptr;
  return std::make_shared<const std::string>(std::move(*name));
}

}  // namespace velkin::linux_sockets
