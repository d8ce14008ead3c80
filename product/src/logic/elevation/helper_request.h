#pragma once

#include <string>
#include <variant>
#include <vector>

#include "product/src/logic/closing/close_request.h"
#include "product/src/logic/ending/end_request.h"

// The requests that the administrator's helper takes, as the words of its command line. The
// helper runs with rights its caller does not have, so it reads nothing but these words, and
// each word only as numbers and addresses: never a path, a name or anything a shell would read.
//
//   owners                                  the owners of every socket
//   end ask|force TARGET... [children TARGET...]
//                                           end processes, each named as PID,START[,DEV:INODE]
//   close LOCAL REMOTE                      close one TCP connection ("10.0.0.5:51000", "[::1]:80")
namespace velkin::elevation {

struct OwnersRequest {};

using HelperRequest = std::variant<OwnersRequest, EndRequest, CloseTarget>;

// How many processes one end request may name, targets and children together.
inline constexpr std::size_t kMostEndTargets = 4096;

std::vector<std::string> helperArguments(const OwnersRequest& request);
// Every target and child must carry its start mark: the helper ends nothing by its PID alone.
std::vector<std::string> helperArguments(const EndRequest& request);
std::vector<std::string> helperArguments(const CloseTarget& request);

// Reads the words of one request. Throws std::invalid_argument, saying what is wrong, for
// anything else.
HelperRequest parseHelperRequest(const std::vector<std::string>& words);

}  // namespace velkin::elevation
