// brumo: the window build, or --headless for tests and demos. See README.md.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  app::RunOptions options;
  if (std::optional<int> code = app::ParseCommandLine(args, options, std::cout, std::cerr)) return *code;
  const app::RunResult result = app::HeadlessRunner::Run(options);
  if (result.exitCode != 0) std::cerr << "brumo: " << result.error << '\n';
  return result.exitCode;
}
