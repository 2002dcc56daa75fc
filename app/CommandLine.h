#pragma once
// brumo's command line, read into RunOptions.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/RunOptions.h"

namespace app {

// `args` without the program name. Returns the exit code when the program should stop here:
// 0 after --help (printed to `out`), non-zero after a bad option (one line on `err`).
std::optional<int> ParseCommandLine(const std::vector<std::string>& args, RunOptions& options, std::ostream& out,
                                    std::ostream& err);

}  // namespace app
