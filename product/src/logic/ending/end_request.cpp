#include "product/src/logic/ending/end_request.h"

#include <algorithm>

namespace velkin {

bool isAmong(const EndTarget& target, const std::vector<EndTarget>& spared) {
  return std::any_of(spared.begin(), spared.end(), [&target](const EndTarget& process) {
    return process.pid == target.pid &&
           (!process.startMark || !target.startMark || process.startMark == target.startMark);
  });
}

std::vector<EndTarget> without(const std::vector<EndTarget>& targets,
                               const std::vector<EndTarget>& spared) {
  std::vector<EndTarget> kept;
  for (const EndTarget& target : targets) {
    if (!isAmong(target, spared)) kept.push_back(target);
  }
  return kept;
}

}  // namespace velkin
