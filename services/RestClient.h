#pragma once
// The one client of the maker's web service. It builds the address (the "webServiceUrl" setting
// plus the path and an optional query), sets the headers "pn" (the package id) and "p" = "1",
// sends asynchronously and hands the raw outcome to the callback, exactly once, on the main
// thread. It judges nothing: callers decide success by the status.
//
// The base address must be https, except on the loopback host: anything else is refused (logged,
// nothing sent) and reported as status 0, since the bodies carry ids and login tokens. A run
// without the setting has no web service: its requests end the same way, with a warning.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"

namespace TarvexSDK::Network {

class RestClient final {
 public:
  RestClient() = delete;

  using OnRequestFinished = std::function<void(std::int64_t statusCode, const std::string& message, const std::string& data)>;
  using QueryParams = engine::HttpFields;

  static constexpr std::string_view kRefused = "refused: the web-service address is not https";
  static constexpr std::string_view kNoAddress = "no web-service address is set";

  // The base address from the settings, without a trailing "/".
  static std::string DOMAIN();
  // Whether a request may go to that base address.
  static bool IsAllowedBase(std::string_view baseUrl);

  static void SendRequest(std::string_view method, std::string_view path, const std::optional<QueryParams>& queryParams,
                          const std::optional<std::string>& sJson, OnRequestFinished onRequestFinished);
  static void SendGetRequest(std::string_view path, const std::optional<QueryParams>& queryParams,
                             OnRequestFinished onRequestFinished);
  static void SendPostRequest(std::string_view path, const std::optional<std::string>& sJson,
                              OnRequestFinished onRequestFinished);
};

}  // namespace TarvexSDK::Network
