#pragma once

#include <fstream>
#include <string>

namespace app {

// Opens the script named on the command line; "-" is left to the caller
// (standard input). False with `error` set when it is missing, a folder, or
// cannot be read.
bool OpenScriptFile(const std::string& name, std::ifstream& file, std::string& error);

}  // namespace app
