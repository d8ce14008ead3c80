#pragma once

// The Windows command line of a program and its arguments.
//
// Windows hands a program one command-line string; programs split it back into arguments with
// the rules of CommandLineToArgvW. The functions here quote so that those rules give back exactly
// the original arguments. Plain text only: they work on UTF-8 as well as on any other encoding
// that keeps blank, tab, quote and backslash as single bytes. They are pure and build everywhere.

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// One argument as it must stand on the command line: unchanged when it is not empty and holds
// no blank, tab, line break or double quote; otherwise inside double quotes, with a backslash
// before each double quote and every run of backslashes that ends before a quote doubled.
std::string quoteWindowsArgument(std::string_view argument);

// The program (always in double quotes: CommandLineToArgvW reads the first token without
// escapes) followed by each quoted argument, separated by single blanks. Throws
// std::invalid_argument when the program holds a double quote, which no file name can.
std::string windowsCommandLine(std::string_view program, const std::vector<std::string>& arguments);

}  // namespace runtime
