// brumo: the window build, or --headless for tests and demos. See README.md.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "platform/engine/Debug.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  app::RunOptions options;
  if (std::optional<int> code = app::ParseCommandLine(args, options, std::cout, std::cerr)) return *code;
  // A player's terminal gets warnings and errors; --verbose shows the game's chatter too.
  engine::Debug::SetConsoleLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  const app::RunResult result = app::HeadlessRunner::Run(options);
  if (result.exitCode != 0) std::cerr << "brumo: " << result.error << '\n';
  return result.exitCode;
}
