#pragma once
// The maker's web service as tests need it, on the loopback test server: registration, account
// binding, the audience rules and the logouts with answers a test can change, trouble on demand
// (an error status, a dropped connection, a 200 whose body is not what was asked for), and every
// request recorded. Point the game at it in this process (UseInThisProcess) or from a settings
// file for a headless run of the built game (WriteSettingsFile).
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/Settings.h"
#include "tests/platform/net/LoopbackServer.h"

namespace support {

struct WebRequest {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> query;  // decoded, in order
  std::map<std::string, std::string> headers;             // names in lower case
  std::string body;

  bool HasHeader(const std::string& name) const { return headers.count(RecordedRequest::Lower(name)) > 0; }
  std::string Header(const std::string& name) const {
    auto it = headers.find(RecordedRequest::Lower(name));
    return it == headers.end() ? std::string() : it->second;
  }
  // The body as JSON, members in the order sent; discarded when it is not JSON.
  nlohmann::ordered_json Json() const { return nlohmann::ordered_json::parse(body, nullptr, false); }
};

class FakeWebService final {
 public:
  static constexpr const char* kRegister = "/v3/games/players";
  static constexpr const char* kBind = "/v4/games/services/login";
  static constexpr const char* kAudience = "/v4/games/players/audiencewelfare";
  static constexpr const char* kServicesLogout = "/v4/games/services/logout";
  static constexpr const char* kSocialLogout = "/v3/games/facebook/logout";

  // What the service answers when nothing else was asked.
  struct Answers {
    nlohmann::json registration{{"playerId", 1234}, {"deviceId", "d-1"}, {"name", "Player1234"}};
    nlohmann::json binding{{"playerId", 57},
                           {"deviceId", "d-57"},
                           {"avatarUrl", "https://example.com/avatar/57.png"},
                           {"name", "Bound57"},
                           {"loginToken", "server-login-token"}};
    nlohmann::json audience{{"interstitials", {{"delayToFirstInter", 60}, {"interInterval", 25}}}};
  };

  FakeWebService() {
    server_.AnswerAll([this](const RecordedRequest& request, Reply& reply) { Answer(request, reply); });
  }

  std::string BaseUrl() const { return server_.BaseUrl(); }
  int port() const { return server_.port(); }

  void SetAnswers(Answers answers) {
    std::lock_guard lock(mutex_);
    answers_ = std::move(answers);
  }
  // Every later request to that path gets this reply instead of the normal answer.
  void Override(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    overrides_[path] = std::move(reply);
  }
  void Status(const std::string& path, int status) { Override(path, Reply{status, R"({"error":"refused"})", "application/json"}); }
  void Drop(const std::string& path) { Override(path, Reply{200, "", "text/plain", false, true}); }
  void Body(const std::string& path, std::string body) { Override(path, Reply{200, std::move(body), "application/json"}); }
  void Normal(const std::string& path) {
    std::lock_guard lock(mutex_);
    overrides_.erase(path);
  }

  // The requests so far, to one path or all.
  std::vector<WebRequest> Requests(const std::string& path = "") const {
    std::vector<WebRequest> out;
    for (const RecordedRequest& r : server_.Recorded()) {
      if (!path.empty() && r.path != path) continue;
      WebRequest w{r.method, r.path, Query(r.target), r.headers, r.body};
      out.push_back(std::move(w));
    }
    return out;
  }

  // The settings that point the game at this service, merged over `base`.
  nlohmann::json Settings(nlohmann::json base = nlohmann::json::object()) const {
    base["webServiceUrl"] = BaseUrl();
    if (!base.contains("packageId")) base["packageId"] = "com.example.brumo";
    return base;
  }
  void UseInThisProcess(nlohmann::json base = nlohmann::json::object()) const {
    engine::Settings::SetCurrent(engine::Settings(Settings(std::move(base))));
  }
  // The game's placeholder settings with the address of this service, for `--settings`.
  void WriteSettingsFile(const std::filesystem::path& file, nlohmann::json extra = nlohmann::json::object()) const {
    std::ifstream in(std::string(BRUMO_ASSETS_DIR) + "/settings/default.json");
    nlohmann::json base = nlohmann::json::parse(in);
    base.merge_patch(extra);
    std::ofstream(file) << Settings(std::move(base)).dump(2);
  }

 private:
  void Answer(const RecordedRequest& request, Reply& reply) {
    std::lock_guard lock(mutex_);
    if (auto it = overrides_.find(request.path); it != overrides_.end()) {
      reply = it->second;
      return;
    }
    reply.contentType = "application/json";
    const std::string route = request.method + " " + request.path;
    if (route == std::string("POST ") + kRegister) {
      reply.body = answers_.registration.dump();
    } else if (route == std::string("POST ") + kBind) {
      reply.body = answers_.binding.dump();
    } else if (route == std::string("GET ") + kAudience) {
      reply.body = answers_.audience.dump();
    } else if (route == std::string("POST ") + kServicesLogout || route == std::string("POST ") + kSocialLogout) {
      reply.body = "{}";
    } else {
      reply.status = 404;
      reply.body = R"({"error":"no such route"})";
    }
  }

  static std::string Decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '%' && i + 2 < text.size()) {
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += text[i] == '+' ? ' ' : text[i];
      }
    }
    return out;
  }
  static std::vector<std::pair<std::string, std::string>> Query(const std::string& target) {
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::size_t mark = target.find('?');
    if (mark == std::string::npos) return pairs;
    std::string rest = target.substr(mark + 1);
    while (!rest.empty()) {
      const std::size_t amp = rest.find('&');
      const std::string pair = rest.substr(0, amp);
      const std::size_t eq = pair.find('=');
      pairs.emplace_back(Decode(pair.substr(0, eq)), eq == std::string::npos ? std::string() : Decode(pair.substr(eq + 1)));
      rest = amp == std::string::npos ? std::string() : rest.substr(amp + 1);
    }
    return pairs;
  }

  mutable std::mutex mutex_;
  Answers answers_;
  std::map<std::string, Reply> overrides_;
  LoopbackServer server_;  // last: it stops before the answers go
};

}  // namespace support
