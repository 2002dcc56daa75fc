/*
 * Picks the data directory by trying the sources in order and taking the first usable one. Resolve
 * only builds a path; Ensure is what touches the disk. Current resolves on first use and keeps the
 * result in a static shared with Set and Reset, which has no lock.
 */
#include "platform/device/DataDir.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

std::optional<std::filesystem::path>& Chosen() {
  static std::optional<std::filesystem::path> dir;
  return dir;
}

// Unset and empty variables both come back as an empty view, so callers need a single test.
std::string_view Read(const DataDir::Environment& environment, const char* name) {
  const char* value = environment ? environment(name) : nullptr;
  return value ? std::string_view(value) : std::string_view{};
}

}  // namespace

std::filesystem::path DataDir::Resolve(std::string_view commandLine, const Environment& environment) {
  if (!commandLine.empty()) return std::filesystem::path(commandLine);
  if (std::string_view own = Read(environment, "BRUMO_DATA_DIR"); !own.empty()) return std::filesystem::path(own);
  if (std::string_view xdg = Read(environment, "XDG_DATA_HOME"); !xdg.empty()) {
    std::filesystem::path base(xdg);
    // A relative value falls through to HOME: "data" here and "/h" there give
    // /h/.local/share/brumo.
    if (base.is_absolute()) return base / "brumo";
  }
  if (std::string_view home = Read(environment, "HOME"); !home.empty()) {
    return std::filesystem::path(home) / ".local" / "share" / "brumo";
  }
  return {};
}

std::filesystem::path DataDir::Resolve(std::string_view commandLine) {
  return Resolve(commandLine, [](const char* name) -> const char* { return std::getenv(name); });
}

bool DataDir::Ensure(const std::filesystem::path& dir, std::string* error) {
  if (dir.empty()) {
    if (error) *error = "no data directory: pass --data-dir or set BRUMO_DATA_DIR";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // create_directories returns false for a directory that already exists, so success is judged by
  // the error code and by what is now at the path.
  if (!ec && std::filesystem::is_directory(dir, ec)) return true;
  if (error) {
    *error = fmt::format("data directory {} could not be created: {}", dir.string(),
                         ec ? ec.message() : std::string("a file of that name is in the way"));
  }
  return false;
}

void DataDir::Set(std::filesystem::path dir) { Chosen() = std::move(dir); }

const std::filesystem::path& DataDir::Current() {
  // An empty result is kept too, so the environment isn't read again until Reset.
  if (!Chosen()) Chosen() = Resolve();
  return *Chosen();
}

void DataDir::Reset() { Chosen().reset(); }

}  // namespace engine
