#pragma once
// Where the game keeps what it writes (the store, analytics lines): --data-dir, else
// BRUMO_DATA_DIR, else $XDG_DATA_HOME/brumo, else ~/.local/share/brumo.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class DataDir final {
 public:
  DataDir() = delete;

  // Reads an environment variable; nullptr when unset.
  using Environment = std::function<const char*(const char* name)>;

  // The directory by the rules above; empty only when nothing names one (no HOME either).
  // Empty and relative XDG_DATA_HOME values are ignored, as the XDG rules say.
  static std::filesystem::path Resolve(std::string_view commandLine, const Environment& environment);
  static std::filesystem::path Resolve(std::string_view commandLine = {});

  // Creates the directory and its parents; false with a reason when that fails.
  static bool Ensure(const std::filesystem::path& dir, std::string* error = nullptr);

  // The directory of this run; until Set, whatever the environment names.
  static void Set(std::filesystem::path dir);
  static const std::filesystem::path& Current();
  // Forgets Set, so Current reads the environment again.
  static void Reset();
};

}  // namespace engine
