/*
 * Turns analytics calls into JSON records that SdkOutput appends to one file, and reads them back.
 * Nothing is kept in memory here: Recorded returns what the file holds, and EventNames filters
 * that list by the "type" field that LogEvent and the setters write into their records.
 */
#include "platform/sdk/Analytics.h"

#include "platform/device/MainThread.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/SdkOutput.h"

namespace sdk {

void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  if (name.empty()) {
    engine::Debug::LogWarning("analytics: an event without a name was dropped");
    return;
  }
  // An array of name and value pairs, rather than an object keyed by name, keeps the caller's
  // order and lets a repeated name appear twice.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Parameter& p : parameters) {
    nlohmann::ordered_json value;
    // The visit assigns whichever alternative the variant holds, so the JSON type follows the
    // argument: the number 3 is written as 3, the text "3" as a string.
    std::visit([&value](const auto& v) { value = v; }, p.value);
    list.push_back(nlohmann::ordered_json{{"name", p.name}, {"value", std::move(value)}});
  }
  SdkOutput::Append(kFile, nlohmann::ordered_json{{"type", "event"},
                                                  {"name", name},
                                                  {"parameters", std::move(list)},
                                                  {"mainThread", engine::MainThread::IsCurrent()}});
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  SdkOutput::Append(kFile, nlohmann::ordered_json{{"type", "userProperty"},
                                                  {"name", name},
                                                  {"value", value},
                                                  {"mainThread", engine::MainThread::IsCurrent()}});
}

void Analytics::SetUserId(std::string_view id) {
  SdkOutput::Append(kFile, nlohmann::ordered_json{
                               {"type", "userId"}, {"value", id}, {"mainThread", engine::MainThread::IsCurrent()}});
}

std::vector<nlohmann::json> Analytics::Recorded() { return SdkOutput::Read(kFile); }

std::vector<std::string> Analytics::EventNames() {
  std::vector<std::string> names;
  for (const nlohmann::json& line : Recorded()) {
    if (line.value("type", "") == "event") names.push_back(line.value("name", ""));
  }
  return names;
}

}  // namespace sdk
