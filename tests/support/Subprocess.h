#pragma once
// Runs a program to its end with its output captured, for tests of the executable.
#include <string>
#include <vector>

namespace support {

struct ProcessResult {
  int exitCode = -1;  // 128 + signal number when it died on a signal; -1 when it could not start
  std::string out;
  std::string err;
  // The last non-empty line of err.
  std::string LastErrorLine() const;
};

// `args` without the program. The environment is this process' own plus `extraEnvironment`
// ("NAME=value" entries, which win over inherited ones).
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnvironment = {});

}  // namespace support
