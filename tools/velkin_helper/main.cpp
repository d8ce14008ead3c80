#include <iostream>
#include <string>
#include <vector>

#include "tools/velkin_helper/helper_program.h"

int main(int argc, char** argv) {
  return velkin::helper_tool::runHelper(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                        std::cerr);
}
