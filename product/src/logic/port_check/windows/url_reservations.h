#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "product/src/logic/port_check/port_facts.h"

// What Windows keeps for HTTP.sys, asked through its own calls.
namespace velkin::windows_ports {

// Every URL reservation, through HttpQueryServiceConfiguration; none when the system does not
// say (the service is not there, the call fails).
std::vector<UrlReservation> readUrlReservations();

// The accounts that the access entries of a security descriptor in SDDL allow
// ("D:(A;;GX;;;NS)" gives the network service's account), as the system names them; an account
// it cannot name is written as its SID ("S-1-5-21-…").
std::vector<std::string> accountsOfSecurityDescriptor(std::wstring_view sddl);

// Whether this program runs with an administrator's rights (elevated).
bool runsElevated();

}  // namespace velkin::windows_ports
