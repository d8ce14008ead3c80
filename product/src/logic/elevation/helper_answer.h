#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "product/src/logic/closing/close_request.h"
#include "product/src/logic/elevation/revealed_owners.h"
#include "product/src/logic/ending/end_request.h"
#include "product/src/logic/models/port_row.h"

// The answers of the administrator's helper: one JSON object on its standard output, which the
// program that asked reads back. Texts that are not UTF-8 travel with U+FFFD in their place.
namespace velkin::elevation {

// {"owners": [{"protocol", "localAddress", "foreignAddress", "holders": [{"pid", "name",
// "startMark", "programMark", "path", "commandLine", "user", "parentPid", "startTime" (ms after
// 1970), "services"}]}]} for every row whose owner is known.
std::string ownersAnswer(const std::vector<PortRow>& rows);
// {"outcome": "ended"|..., "systemText", "about": [PID...], "childrenLeft"}
std::string endAnswer(const EndReport& report);
// {"outcome": "closed"|..., "obstacle": "needsNetAdmin"|..., "systemText"}
std::string closeAnswer(const CloseReport& report);
// {"refused": reason}: a request it does not take.
std::string refusalAnswer(std::string_view reason);

// Each throws std::invalid_argument for a text that is not that answer (a refusal among them,
// with its reason).
RevealedOwners parseOwnersAnswer(std::string_view text);
EndReport parseEndAnswer(std::string_view text);
CloseReport parseCloseAnswer(std::string_view text);

}  // namespace velkin::elevation
