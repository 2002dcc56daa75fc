/*
 * Runs HTTP requests on one background thread through curl's multi interface and reports each
 * result to a completion. Send prepares a Transfer on the calling thread and Add queues it; Run
 * then starts it, drives it and collects its outcome. Ownership moves along that path as a
 * unique_ptr and ends in Finish, which failed and cancelled requests also go through. The mutex
 * guards the start queue, the stop flag and the count of requests in flight, while the list of
 * running transfers belongs to the worker thread until it is joined.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "platform/device/MainThreadDispatcher.h"
#include "platform/device/Settings.h"
#include "platform/engine/Debug.h"

namespace engine {
namespace {

// curl's global setup must come before its other calls. The Worker constructor runs this, so it is
// done by the time Send can ask for a handle.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The lower bound keeps the result at 1 ms or more, because curl reads a timeout of 0 as its
// default or as no limit at all. 2.5 gives 2500, and 0 gives 1.
long Milliseconds(double seconds) {
  return static_cast<long>(std::clamp(seconds, 0.001, 3600.0) * 1000.0);
}

struct SlistFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct EasyFree {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// One transfer: its handle and everything the handle points at, which must outlive it.
struct Transfer final {
  std::unique_ptr<CURL, EasyFree> easy;
  std::unique_ptr<curl_slist, SlistFree> headers;
  std::string url;
  std::string method;
  std::string path;  // for log lines
  std::string body;
  std::string reply;
  std::array<char, CURL_ERROR_SIZE> error{};
  std::size_t maxBody = 0;
  bool tooLarge = false;
  HttpClient::Completion completion;
  CompletionThread thread = CompletionThread::Main;
};

}  // namespace

struct HttpClient::Worker final {
  explicit Worker(HttpLimits l) : limits(l) {
    GlobalInit();
    MainThreadDispatcher::Instance();  // made first, so it outlives this worker at exit
    multi = curl_multi_init();
    // Started last, since Run uses `multi` at once.
    thread = std::thread([this] { Run(); });
  }

  // The wakeup cuts short a poll that could otherwise last a second. Only after the join may this
  // thread touch `running`; what is left there and in the queue is finished as cancelled, so
  // completions meant for the transfer thread run on the destroying thread here.
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    thread.join();
    for (auto& t : pendingStart) Finish(std::move(t), HttpResponse{0, "cancelled", {}});
    for (auto& t : running) {
      curl_multi_remove_handle(multi, t->easy.get());
      Finish(std::move(t), HttpResponse{0, "cancelled", {}});
    }
    curl_multi_cleanup(multi);
  }

  // curl calls this for each piece of the body. With a limit of 1024 and 1000 bytes held, a piece
  // of 100 would make 1100, so nothing is taken and curl fails the transfer; `tooLarge` lets Run
  // tell this from other write errors.
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->reply.size() + n > t->maxBody) {
      t->tooLarge = true;
      return 0;  // aborts the transfer
    }
    t->reply.append(data, n);
    return n;
  }

  // Ends a transfer and delivers its response, either directly on the current thread or through
  // the main thread's queue. The easy handle must already be out of `multi`, because it is freed
  // here.
  static void Finish(std::unique_ptr<Transfer> t, HttpResponse response) {
    if (!response.error.empty()) {
      Debug::LogWarning("web request {} {} failed: {}", t->method, t->path, response.error);
    }
    HttpClient::Completion completion = std::move(t->completion);
    const CompletionThread where = t->thread;
    // Frees the handle and buffers before the completion runs, which is why the completion and its
    // thread choice are taken out first.
    t.reset();
    if (!completion) return;
    if (where == CompletionThread::Transfer) {
      completion(response);
      return;
    }
    MainThreadDispatcher::Instance().Enqueue(
        [c = std::move(completion), r = std::move(response)]() { c(r); });
  }

  void Add(std::unique_ptr<Transfer> t) {
    {
      std::lock_guard lock(mutex);
      if (!stopping) {
        pendingStart.push_back(std::move(t));
        ++inFlight;
      }
    }
    // `t` is empty if it was queued above, so it is still set only when the worker is stopping.
    if (t) {
      Finish(std::move(t), HttpResponse{0, "cancelled", {}});
      return;
    }
    curl_multi_wakeup(multi);
  }

  void Run() {
    for (;;) {
      {
        std::lock_guard lock(mutex);
        if (stopping) return;
        while (!pendingStart.empty()) {
          std::unique_ptr<Transfer> t = std::move(pendingStart.front());
          pendingStart.pop_front();
          if (curl_multi_add_handle(multi, t->easy.get()) != CURLM_OK) {
            --inFlight;
            Finish(std::move(t), HttpResponse{0, "the request could not be started", {}});
            continue;
          }
          running.push_back(std::move(t));
        }
      }
      int stillRunning = 0;
      curl_multi_perform(multi, &stillRunning);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Read before the handle is removed, since removal invalidates `msg`.
        CURL* easy = msg->easy_handle;
        const CURLcode result = msg->data.result;
        curl_multi_remove_handle(multi, easy);
        auto it = std::find_if(running.begin(), running.end(), [easy](const auto& t) { return t->easy.get() == easy; });
        if (it == running.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        running.erase(it);
        HttpResponse response;
        // CURLE_OK means that a reply arrived, whatever its status: a 404 comes back with
        // statusCode 404, its body and an empty error.
        if (result == CURLE_OK) {
          long status = 0;
          curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
          response.statusCode = status;
          // The first test catches a body that grew past the limit in Write, the second a reply
          // that curl itself refused for its size.
          response.body = std::move(t->reply);
        } else if (t->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
          response.error = fmt::format("the reply is larger than the limit of {} bytes", t->maxBody);
        } else {
          // curl does not fill the error buffer for every failure, so its general text for the
          // code is the fallback.
          response.error = t->error[0] != '\0' ? std::string(t->error.data()) : std::string(curl_easy_strerror(result));
          if (response.error.empty()) response.error = "the request failed";
        }
        {
          // The lock is released before Finish, so a completion run on this thread can call Send
          // or InFlight, which take the same mutex.
          std::lock_guard lock(mutex);
          --inFlight;
        }
        Finish(std::move(t), std::move(response));
      }
      int fds = 0;
      // Sleeps until a socket is ready, one of curl's timers is due, Add or the destructor wakes
      // it, or a second has passed. A wakeup sent before the poll starts is not lost: the poll
      // then returns at once.
      curl_multi_poll(multi, nullptr, 0, 1000, &fds);
    }
  }

  HttpLimits limits;
  CURLM* multi = nullptr;
  mutable std::mutex mutex;
  bool stopping = false;
  std::size_t inFlight = 0;
  std::deque<std::unique_ptr<Transfer>> pendingStart;  // guarded by mutex
  std::list<std::unique_ptr<Transfer>> running;        // worker thread only
  std::thread thread;
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits), worker_(std::make_unique<Worker>(limits)) {}

// Defined here, where Worker is a complete type, as the unique_ptr needs it to be for deletion.
HttpClient::~HttpClient() = default;

// Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter becomes two escapes. The
// unsigned type matters: isalnum is undefined for negative values.
std::string HttpClient::UrlEncode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", static_cast<unsigned>(c));
    }
  }
  return out;
}

// Slashes at the end of the base are dropped only if the path starts with one: "base/" and "/list"
// give "base/list". Names and values of the query are encoded, the path is not, so a field q with
// the value "a b" adds "?q=a%20b".
std::string HttpClient::BuildUrl(std::string_view baseUrl, std::string_view path, const HttpFields& query) {
  std::string url(baseUrl);
  while (!url.empty() && url.back() == '/' && !path.empty() && path.front() == '/') url.pop_back();
  url += path;
  char separator = '?';
  for (const auto& [name, value] : query) {
    url += separator;
    url += UrlEncode(name);
    url += '=';
    url += UrlEncode(value);
    separator = '&';
  }
  return url;
}

void HttpClient::Send(HttpRequest request, Completion completion, CompletionThread thread) {
  auto t = std::make_unique<Transfer>();
  t->method = request.method;
  t->path = request.path;
  t->completion = std::move(completion);
  t->thread = thread;
  t->maxBody = limits_.maxBodyBytes;
  t->url = BuildUrl(request.baseUrl, request.path, request.query);

  const bool isPost = request.method == "POST";
  const bool isPut = request.method == "PUT";
  // The comparison is case-sensitive, so "post" is refused. Finish runs on the calling thread
  // here, and a completion for the transfer thread is therefore called before Send returns.
  if (!isPost && !isPut && request.method != "GET") {
    Worker::Finish(std::move(t), HttpResponse{0, fmt::format("unsupported method '{}'", request.method), {}});
    return;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    Worker::Finish(std::move(t), HttpResponse{0, "the request could not be made", {}});
    return;
  }
  t->easy.reset(easy);

  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.headers) {
    headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
  }
  const bool withBody = (isPost || isPut) && request.jsonBody && !request.jsonBody->empty();
  // curl would label a POST as a form and wait for "100 Continue" on large bodies; neither is wanted.
  headers = curl_slist_append(headers, withBody ? "Content-Type: application/json" : "Content-Type:");
  headers = curl_slist_append(headers, "Expect:");
  t->headers.reset(headers);

  curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed; the caller gets its 3xx status as the response.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // Transfers run off the main thread, where curl's use of signals for timeouts would be unsafe.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits_.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits_.totalTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::Write);
  // The raw pointer stays valid while the unique_ptr is moved between queues, because the Transfer
  // itself stays in place.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error.data());
  if (isPost || isPut) {
    if (withBody) t->body = std::move(*request.jsonBody);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // curl keeps this pointer without copying the data, so the body is moved into the Transfer
    // first. The explicit size allows zero bytes inside it, and without a body an empty string of
    // size 0 is sent.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
    // Changes only the method's name; the body still goes out the way a POST sends it.
    if (isPut) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
  }
  worker_->Add(std::move(t));
}

// Counts queued requests as well as running ones. A request leaves the count before its completion
// is called, so 0 does not mean that the main thread has run them all.
std::size_t HttpClient::InFlight() const {
  std::lock_guard lock(worker_->mutex);
  return worker_->inFlight;
}

// Out-of-range settings are pulled to the nearest bound: a timeout of 0 becomes 0.1 seconds, and
// the body limit stays between 1 KiB and 256 MiB, with 8 MiB as the default.
HttpLimits HttpClient::LimitsFromSettings() {
  const Settings& s = Settings::Current();
  HttpLimits l;
  l.connectTimeoutSeconds = std::clamp(static_cast<double>(s.GetFloat("net.connectTimeoutSeconds", 10.0f)), 0.1, 120.0);
  l.totalTimeoutSeconds = std::clamp(static_cast<double>(s.GetFloat("net.totalTimeoutSeconds", 30.0f)), 0.1, 600.0);
  l.maxBodyBytes = static_cast<std::size_t>(std::clamp(s.GetInt("net.maxBodyBytes", 8 * 1024 * 1024), 1024, 256 * 1024 * 1024));
  return l;
}

// The settings are read once, at the first call; later changes to them do not reach this client.
HttpClient& HttpClient::Shared() {
  static HttpClient client(LimitsFromSettings());
  return client;
}

}  // namespace engine
