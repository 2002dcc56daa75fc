/*
 * Collects facts about the machine from system files, C library calls and environment variables,
 * and maps a locale to an English language name. Each fact method first looks for an override and
 * asks the system when there is none. The identifier takes a longer path: a cached copy, then the
 * player store, then a newly made id that is written back. The override, platform kind and cached
 * identifier share one mutex, which is not held while the store is used.
 */
#include "platform/device/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "platform/device/Settings.h"
#include "platform/store/PlayerPrefs.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::optional<DeviceFacts> overridden;
  std::optional<RuntimePlatform> platform;
  std::string identifier;  // cached after the first read
};

State& S() {
  static State state;
  return state;
}

std::string Trimmed(std::string text) {
  // The unsigned char parameter matters: isspace is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

// A file that is missing or unreadable gives an empty text, which SystemModel takes as "not
// known".
std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  return Trimmed(line);
}

std::string OsReleaseName() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    // 12 is the length of "PRETTY_NAME=". A line PRETTY_NAME="Debian GNU/Linux" yields Debian
    // GNU/Linux once the quotes are cut.
    std::string value = line.substr(12);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
    return Trimmed(value);
  }
  return {};
}

std::string SystemModel() {
  std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  // A vendor without a product says too little, so it is dropped as well.
  if (product.empty()) return "PC";
  return vendor.empty() ? product : vendor + " " + product;
}

std::string SystemDeviceName() {
  std::array<char, 256> host{};
  // The last byte is kept out of the call and stays zero, so the name is terminated even when it
  // is cut to fit.
  if (::gethostname(host.data(), host.size() - 1) != 0 || host[0] == '\0') return "localhost";
  return std::string(host.data());
}

// Gives kernel name and release, with the distribution in brackets when known, in the form "Linux
// 6.1.0 (Debian GNU/Linux 12)".
std::string SystemOperatingSystem() {
  struct utsname u {};
  std::string kernel = ::uname(&u) == 0 ? fmt::format("{} {}", u.sysname, u.release) : std::string("Linux");
  std::string distribution = OsReleaseName();
  return distribution.empty() ? kernel : fmt::format("{} ({})", kernel, distribution);
}

int SystemMemoryMB() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Multiplied as long long because the byte count can exceed a 32-bit long. With 4194304 pages of
  // 4096 bytes the result is 16384. 0 means the size is unknown.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024LL * 1024LL));
}

std::string SystemLocale() {
  // The order is the precedence POSIX gives these variables; one that is set but empty counts as
  // unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

std::string NewIdentifier() {
  std::random_device device;
  std::array<unsigned, 4> words{device(), device(), device(), device()};
  // Version 4 layout, so it reads as any other random id.
  words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;
  // Sets the top two bits to binary 10, the variant mark, so the fourth group starts with 8, 9, a
  // or b.
  words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;
  // Four 32-bit words fill the 8-4-4-4-12 groups: the second and third are split into halves, and
  // the last group joins the low half of the third to the whole fourth.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFFFu,
                     words[2] >> 16, words[2] & 0xFFFFu, words[3]);
}

// Returns a copy and releases the lock, so the caller can go on to take the same mutex, as
// DeviceIdentifier does.
std::optional<DeviceFacts> Overridden() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.overridden;
}

}  // namespace

std::string DeviceInfo::LanguageName(std::string_view locale) {
  // Keep the size equal to the number of rows. A shorter list would be padded with empty pairs,
  // and an empty locale would then match one and return an empty name instead of "Unknown".
  static const std::array<std::pair<std::string_view, std::string_view>, 45> names{{
      {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},    {"zh", "Chinese"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},
      {"en", "English"},    {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
      {"de", "German"},     {"el", "Greek"},     {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},
      {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},
      {"ko", "Korean"},     {"lv", "Latvian"},   {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
      {"no", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
      {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
      {"es", "Spanish"},    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
  }};
  std::string code;
  for (char c : locale) {
    // Stops before region, encoding or modifier: "C.UTF-8" becomes "c", which matches no row.
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "vi") return "Vietnamese";
  if (code == "hi") return "Hindi";
  for (const auto& [iso, name] : names) {
    if (iso == code) return std::string(name);
  }
  return "Unknown";
}

std::string DeviceInfo::Model() {
  if (auto o = Overridden()) return o->model;
  return SystemModel();
}

std::string DeviceInfo::DeviceName() {
  if (auto o = Overridden()) return o->name;
  return SystemDeviceName();
}

// An overridden identifier returns before the cache and the store, so it is never written to
// either.
std::string DeviceInfo::DeviceIdentifier() {
  if (auto o = Overridden()) return o->identifier;
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    if (!s.identifier.empty()) return s.identifier;
  }
  std::string id = PlayerPrefs::GetString(kIdentifierKey);
  // Reached at the first use with this store; later runs find the stored id and keep it.
  if (id.empty()) {
    id = NewIdentifier();
    PlayerPrefs::SetString(kIdentifierKey, id);
    PlayerPrefs::Store().RestrictToOwner();  // an id that follows the player is private, as a token is
  }
  std::lock_guard lock(s.mutex);
  s.identifier = id;
  return id;
}

std::string DeviceInfo::OperatingSystem() {
  if (auto o = Overridden()) return o->operatingSystem;
  return SystemOperatingSystem();
}

int DeviceInfo::ProcessorCount() {
  if (auto o = Overridden()) return o->processorCount;
  // hardware_concurrency may return 0 when it cannot tell.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int DeviceInfo::SystemMemorySize() {
  if (auto o = Overridden()) return o->systemMemoryMB;
  return SystemMemoryMB();
}

std::string DeviceInfo::SystemLanguage() {
  if (auto o = Overridden()) return o->systemLanguage;
  return LanguageName(SystemLocale());
}

DeviceFacts DeviceInfo::Facts() {
  if (auto o = Overridden()) return *o;
  // The values must follow the field order of DeviceFacts; the first four are all texts, so a swap
  // would still compile. Without an override this call can also create and store the identifier.
  return DeviceFacts{Model(), DeviceName(), DeviceIdentifier(), OperatingSystem(),
                     ProcessorCount(), SystemMemorySize(), SystemLanguage()};
}

std::string DeviceInfo::PackageId() { return Settings::Current().GetString("packageId", "com.example.brumo"); }

std::string DeviceInfo::Version() { return Settings::Current().GetString("version", "0.0.0"); }

// Independent of Override, which leaves the platform kind as it was.
RuntimePlatform DeviceInfo::Platform() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.platform.value_or(RuntimePlatform::Other);
}

std::string_view DeviceInfo::PlatformName(RuntimePlatform platform) {
  // Without a default label, the compiler can warn when a new platform kind has no case.
  switch (platform) {
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case RuntimePlatform::Other:
      break;
  }
  return "Other";
}

void DeviceInfo::Override(DeviceFacts facts) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.overridden = std::move(facts);
}

void DeviceInfo::SetPlatform(RuntimePlatform platform) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.platform = platform;
}

void DeviceInfo::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.overridden.reset();
  s.platform.reset();
  // The next DeviceIdentifier call goes back to the store and finds the same id there.
  s.identifier.clear();
}

}  // namespace engine
