#pragma once
// Facts about the device and the application, as the web service's registration sends them.
// Read on the main thread. The identifier is a random id made on first use and kept in the
// store, never a hardware id; like every id the game stores it stays out of log lines.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The platform kinds some rules ask about; the desktop build is Other.
enum class RuntimePlatform { Android, IPhonePlayer, Other };

struct DeviceFacts {
  std::string model;
  std::string name;
  std::string identifier;
  std::string operatingSystem;
  int processorCount = 1;
  int systemMemoryMB = 0;
  std::string systemLanguage;  // an English name: "English", "French", "Unknown"
};

class DeviceInfo final {
 public:
  DeviceInfo() = delete;

  static std::string Model();
  static std::string DeviceName();
  static std::string DeviceIdentifier();
  static std::string OperatingSystem();
  static int ProcessorCount();
  static int SystemMemorySize();  // megabytes
  static std::string SystemLanguage();
  static DeviceFacts Facts();

  // From the settings ("packageId", "version").
  static std::string PackageId();
  static std::string Version();

  static RuntimePlatform Platform();
  static std::string_view PlatformName(RuntimePlatform platform);

  // "fr_FR.UTF-8", "pt-BR", "de" -> "French", "Portuguese", "German"; unknown or "C" -> "Unknown".
  static std::string LanguageName(std::string_view locale);

  // Store key of the identifier.
  static constexpr std::string_view kIdentifierKey = "device_identifier";

  // Test hooks: replace the facts (identifier included) or the platform kind; Reset undoes both
  // and forgets the cached identifier (the stored one stays).
  static void Override(DeviceFacts facts);
  static void SetPlatform(RuntimePlatform platform);
  static void Reset();
};

}  // namespace engine
