// SPDX-License-Identifier: MIT
// Runs one of the windowless tools (calc_dump, convert_dump) in a folder, as the tests of both use
// them: standard output and error caught whole, the exit status, and calc_dump's "key = value" lines.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace toolrun {

struct ToolRun {
  int status = -1;  // the exit status, -1 when the tool did not end by itself
  std::string out;
  std::string errors;
};

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `tool` with the arguments (each quoted) in `folder`; output is caught in files of that folder.
inline ToolRun Run(const std::filesystem::path& folder, const std::string& tool,
                   const std::vector<std::string>& args) {
  const std::filesystem::path out = folder / ("tool_out_" + std::to_string(::getpid()));
  const std::filesystem::path err = folder / ("tool_err_" + std::to_string(::getpid()));
  std::string command = "cd '" + folder.string() + "' && '" + tool + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " >'" + out.string() + "' 2>'" + err.string() + "'";
  ToolRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadAll(out);
  run.errors = ReadAll(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// The "key = value" lines of calc_dump's output.
inline std::map<std::string, std::string> KeyValues(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find(" = ");
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 3);
  }
  return values;
}

}  // namespace toolrun
