#pragma once

#include <string>
#include <string_view>

namespace velkin::linux_sockets {

// The task list text for the process file system opened as `procFd`: one CSV line per process,
// "<image name>","<pid>","Console","1","<resident memory> K", with CR LF line ends.
// Throws std::runtime_error when the process list itself cannot be read.
std::string processListLines(int procFd);

// A name as it can stand between the double quotes of one CSV line: a double quote becomes an
// apostrophe and a control character (a line break, for example) a question mark.
std::string csvSafeName(std::string_view name);

}  // namespace velkin::linux_sockets
