#include "app/ScriptFile.h"

#include <filesystem>

namespace app {

bool OpenScriptFile(const std::string& name, std::ifstream& file, std::string& error) {
  std::error_code ignored;
  // A folder opens as a stream that reads nothing, which would run nothing
  // and report success.
  if (std::filesystem::is_directory(name, ignored)) {
    error = "the script " + name + " is a folder, not a file";
    return false;
  }
  file.open(name);
  if (!file) {
    error = "cannot open the script " + name;
    return false;
  }
  return true;
}

}  // namespace app
