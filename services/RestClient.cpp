/*
 * Turns a method, path, query and body into one HTTP request and lets it out only if its base
 * address passes the https or loopback rule. The GET and POST helpers both end in SendRequest,
 * which reads the settings anew for each request and keeps no state between calls. A refused
 * request goes to the main-thread dispatcher instead of the HTTP client, so its caller still gets
 * an answer.
 */
#include "services/RestClient.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/device/MainThreadDispatcher.h"
#include "platform/device/Settings.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/ServiceSettings.h"

namespace TarvexSDK::Network {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, which a plain char may hold for non-ASCII
  // bytes; taking unsigned char avoids that.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The host of "scheme://[user@]host[:port]/...", without brackets for IPv6.
std::string HostOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view rest = url.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  // An IPv6 host contains colons itself, so it is read up to its bracket: "[::1]:80" gives "::1".
  // Without a closing bracket the host is empty, which IsAllowedBase refuses.
  if (!rest.empty() && rest.front() == '[') {
    const std::size_t close = rest.find(']');
    return close == std::string_view::npos ? std::string() : Lower(rest.substr(1, close - 1));
  }
  return Lower(rest.substr(0, rest.find(':')));
}

// "127.x.y.z" written as four decimal parts: a name that merely starts with "127." is no address.
bool IsLoopbackV4(std::string_view host) {
  int parts = 0;
  int first = -1;
  while (true) {
    const std::size_t dot = host.find('.');
    const std::string_view part = host.substr(0, dot);
    // These checks also keep std::stoi from throwing, as it then gets one to three digits.
    // "127.0.0.1.example.com" fails at "example", and "127.0.0." at its empty last part.
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return false;
    }
    const int value = std::stoi(std::string(part));
    if (value > 255) return false;
    if (first < 0) first = value;
    ++parts;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
  }
  return parts == 4 && first == 127;
}

}  // namespace

std::string RestClient::DOMAIN() {
  std::string base = sdk::ServiceSettings::Current().webServiceUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

bool RestClient::IsAllowedBase(std::string_view baseUrl) {
  const std::string lower = Lower(baseUrl);
  const std::string host = HostOf(lower);
  if (host.empty()) return false;
  if (lower.starts_with("https://")) return true;
  const bool loopback = host == "localhost" || host == "::1" || IsLoopbackV4(host);
  return lower.starts_with("http://") && loopback;
}

void RestClient::SendRequest(std::string_view method, std::string_view path, const std::optional<QueryParams>& queryParams,
                             const std::optional<std::string>& sJson, OnRequestFinished onRequestFinished) {
  engine::HttpRequest request;
  request.method = std::string(method);
  request.baseUrl = DOMAIN();
  request.path = std::string(path);
  if (queryParams) request.query = *queryParams;
  // A body passed with another method, or an empty one, is left out without an error.
  if ((method == "POST" || method == "PUT") && sJson && !sJson->empty()) request.jsonBody = *sJson;
  const std::string packageId = sdk::ServiceSettings::Current().packageId;
  request.headers = {{"pn", packageId}, {"p", "1"}};
  engine::Debug::Log("Request Header {}", packageId);
  engine::Debug::Log("Request Header {}", "1");

  if (!IsAllowedBase(request.baseUrl)) {
    // The address itself is a setting: never logged.
    engine::Debug::LogError("RestClient: {} {} not sent: the web-service address is not https", request.method, request.path);
    // Calling an empty std::function throws, so both the refused and the sent path test it first.
    if (!onRequestFinished) return;
    engine::MainThreadDispatcher::Instance().Enqueue(
        [done = std::move(onRequestFinished)] { done(0, std::string(kRefused), std::string()); });
    return;
  }

  engine::HttpClient::Shared().Send(std::move(request), [done = std::move(onRequestFinished)](const engine::HttpResponse& r) {
    if (done) done(r.statusCode, r.error, r.body);
  });
}

void RestClient::SendGetRequest(std::string_view path, const std::optional<QueryParams>& queryParams,
                                OnRequestFinished onRequestFinished) {
  SendRequest("GET", path, queryParams, std::nullopt, std::move(onRequestFinished));
}

void RestClient::SendPostRequest(std::string_view path, const std::optional<std::string>& sJson,
                                 OnRequestFinished onRequestFinished) {
  SendRequest("POST", path, std::nullopt, sJson, std::move(onRequestFinished));
}

}  // namespace TarvexSDK::Network
