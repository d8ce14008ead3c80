#pragma once

#include <string>
#include <vector>

namespace velkin {

// The arguments after the program path, in order. An argument that is not well-formed UTF-8
// becomes an empty string in its place, so the count and the positions stay.
std::vector<std::string> commandLineArgumentsUtf8(int argc, const char* const* argv);

}  // namespace velkin
