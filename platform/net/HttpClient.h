#pragma once
// The web client, on libcurl. A request goes to a base address plus a path, with an optional
// query (name=value pairs, URL-encoded, joined by "&"; no "?" when empty), headers and, for POST
// and PUT, a JSON body. Send returns at once; the transfer runs on the client's worker thread and
// its completion runs exactly once, on the main thread through the dispatcher, whatever happens
// to the scene that asked for it.
//
// Outcomes: the server's status with an empty error and the body (error statuses included); or,
// when no usable reply arrived (no connection, refused, dropped, timed out, reply too large),
// status 0, the error text and an empty body.
//
// TLS peers and host names are always verified. Connect and total time-outs and a body size
// limit always apply, so a hung server cannot hold a feature forever. Nothing about a request is
// logged but its method and path: queries, headers and bodies may carry ids and tokens.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";  // GET, POST or PUT
  std::string baseUrl;         // "https://host[:port]"; a trailing "/" is dropped
  std::string path;            // "/v3/..."
  HttpFields query;
  HttpFields headers;
  // Sent as "application/json" with POST and PUT when not empty; otherwise no body and no type.
  std::optional<std::string> jsonBody;
};

struct HttpResponse {
  std::int64_t statusCode = 0;
  std::string error;  // empty unless no usable reply arrived
  std::string body;
};

struct HttpLimits {
  double connectTimeoutSeconds = 10.0;
  double totalTimeoutSeconds = 30.0;
  std::size_t maxBodyBytes = 8u * 1024u * 1024u;
};

// Where a completion runs. Transfer is for the platform's own stand-ins, whose continuations
// belong on a worker; game code always takes Main.
enum class CompletionThread { Main, Transfer };

class HttpClient final {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  explicit HttpClient(HttpLimits limits = {});
  // Transfers still running complete with status 0 and "cancelled".
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void Send(HttpRequest request, Completion completion, CompletionThread thread = CompletionThread::Main);
  std::size_t InFlight() const;
  const HttpLimits& limits() const { return limits_; }

  static std::string UrlEncode(std::string_view text);
  static std::string BuildUrl(std::string_view baseUrl, std::string_view path, const HttpFields& query);

  // The game's client, made on first use with the limits of the settings ("net.connectTimeoutSeconds",
  // "net.totalTimeoutSeconds", "net.maxBodyBytes"), each kept within sane bounds.
  static HttpClient& Shared();
  static HttpLimits LimitsFromSettings();

 private:
  struct Worker;
  HttpLimits limits_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
