/*
 * Turns the argument list into a RunOptions with CLI11, using validators that word their own
 * messages for bad values. Options are read into a local RunOptions and a few plain locals, and
 * the caller's options change only once the whole line has parsed. Help and errors come back as an
 * exit code; an empty result tells the caller to go on.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <system_error>
#include <ostream>

namespace app {
namespace {

// CLI11's own checks run before conversion and word a bad value as a range or float problem.
CLI::Validator WholeNumber(long long lowest, long long highest) {
  return CLI::Validator(
      [lowest, highest](std::string& text) -> std::string {
        long long value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // CLI11 takes an empty string as a pass and anything else as the error message. The number
        // must use up the whole text, so "12x", "1.5" and "" all fail; with bounds 1 to 1000000,
        // "0" parses but fails the range.
        if (ec == std::errc() && ptr == end && value >= lowest && value <= highest) return {};
        return "expected a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) +
               ", got '" + text + "'";
      },
      "");
}

CLI::Validator Seconds(double highest) {
  return CLI::Validator(
      [highest](std::string& text) -> std::string {
        double value = 0.0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // NaN fails the comparison with 0 and infinity exceeds the bound, so neither gets through.
        // Exponents are fine: "1e3" passes as 1000.
        if (ec == std::errc() && ptr == end && value >= 0.0 && value <= highest) return {};
        return "expected a number of seconds from 0 to " + std::to_string(static_cast<long long>(highest)) +
               ", got '" + text + "'";
      },
      "");
}

CLI::Validator NotEmpty(const char* what) {
  return CLI::Validator(
      [what](std::string& text) -> std::string { return text.empty() ? std::string("expected ") + what + ", got none" : ""; },
      "");
}

}  // namespace

std::optional<int> ParseCommandLine(const std::vector<std::string>& args, RunOptions& options, std::ostream& out,
                                    std::ostream& err) {
  CLI::App cli{"brumo: a side-scrolling 2D platform game", "brumo"};
  RunOptions parsed;
  std::int64_t frames = 0;
  double seconds = 0.0;
  int level = 0;
  std::uint32_t seed = 0;

  cli.add_flag("--headless", parsed.headless, "Run without a window at a fixed 1/60 s per frame");
  CLI::Option* framesOption = cli.add_option("--frames", frames, "Frames to run (headless; default 600)")
                                  ->type_name("N")
                                  ->check(WholeNumber(0, 1000000000));
  CLI::Option* secondsOption = cli.add_option("--seconds", seconds, "Seconds to run at 60 frames a second")
                                   ->type_name("S")
                                   ->check(Seconds(1.0e7));
  // Both options set the length of the run, so giving the two together is a parse error rather
  // than a silent choice.
  framesOption->excludes(secondsOption);
  cli.add_option("--scene", parsed.scene, "First scene to load (default: the game's first scene)")
      ->type_name("NAME")
      ->check(NotEmpty("a scene name"));
  CLI::Option* levelOption =
      cli.add_option("--level", level, "Start this level at once")->type_name("N")->check(WholeNumber(1, 1000000));
  int eventLevel = 0;
  CLI::Option* eventLevelOption = cli.add_option("--event-level", eventLevel, "Start this Christmas event level at once")
                                      ->type_name("N")
                                      ->check(WholeNumber(1, 1000000));
  levelOption->excludes(eventLevelOption);
  cli.add_option("--input", parsed.inputFile,
                 "Timed input script: '<frame> press|release|tap <button>' or '<frame> click <x> <y>' a line")
      ->type_name("FILE");
  cli.add_option("--trace", parsed.traceFile, "Write JSON lines of scene loads and game events")->type_name("FILE");
  cli.add_option("--screenshot", parsed.screenshotFile, "Write a PNG of the last frame")
      ->type_name("FILE")
      ->check(NotEmpty("a file name"));
  // The upper bound is the largest 32-bit unsigned value, so an accepted number always fits
  // `seed`.
  CLI::Option* seedOption = cli.add_option("--seed", seed, "Seed of the random source, for repeatable runs")
                                ->type_name("N")
                                ->check(WholeNumber(0, 4294967295LL));
  cli.add_option("--data-dir", parsed.dataDir, "Where saved data lives (else BRUMO_DATA_DIR, XDG_DATA_HOME/brumo)")
      ->type_name("DIR");
  cli.add_option("--settings", parsed.settingsFile, "Deployment settings (else BRUMO_SETTINGS, else the defaults)")
      ->type_name("FILE");
  cli.add_option("--assets", parsed.assetsDir, "Directory of the game's data")->type_name("DIR");
  cli.add_flag("--verbose", parsed.verbose, "Also print the game's informational messages (else warnings and errors only)");

  // CLI11's vector form of parse expects the arguments last first, as it takes them off the back:
  // {"--level", "3"} goes in as {"3", "--level"}.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    cli.parse(std::move(reversed));
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so its handler has to come first; otherwise --help would
    // print on `err` and return 1.
    out << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::string message = e.what();
    std::replace(message.begin(), message.end(), '\n', ' ');
    err << "brumo: " << message << " (see --help)\n";
    return e.get_exit_code() != 0 ? e.get_exit_code() : 1;
  }
  // The count, not the value, tells whether an option was given: "--frames 0" asks for zero
  // frames, while leaving it out keeps the optional empty.
  if (framesOption->count() > 0) parsed.frames = frames;
  if (secondsOption->count() > 0) parsed.seconds = seconds;
  if (levelOption->count() > 0) parsed.level = level;
  // An event level shares the `level` field and is told apart by the flag: "--event-level 3" gives
  // level 3 with eventLevel true. The exclusion above keeps the two options from competing for the
  // field.
  if (eventLevelOption->count() > 0) {
    parsed.level = eventLevel;
    parsed.eventLevel = true;
  }
  if (seedOption->count() > 0) parsed.seed = seed;
  options = std::move(parsed);
  return std::nullopt;
}

}  // namespace app
