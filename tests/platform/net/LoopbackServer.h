/*
 * Accepts connections on a loopback socket and answers each through a handler that the test
 * installs. The acceptor starts one Serve thread per connection, which reads a request, records
 * it, copies the current handler under the mutex and then runs it unlocked to fill a Reply. That
 * mutex also guards the thread list and the release flag. Shutdown has a fixed order: held
 * handlers are woken, the acceptor ends, then the connection threads are joined. StepUntil
 * complements the server by stepping the game on the calling thread while replies arrive.
 */
#pragma once
// A web server for tests on 127.0.0.1 with a free port: one thread accepts, one thread answers
// each connection (so a held reply does not block the next request), every request is recorded.
// HTTP/1.1 with "Connection: close"; enough for what the client sends.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestGame.h"

namespace support {

struct RecordedRequest {
  std::string method;
  std::string target;  // path and query as sent
  std::string path;    // without the query
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  bool HasHeader(std::string name) const { return headers.count(Lower(name)) > 0; }
  // An absent header and an empty one both give an empty string; HasHeader tells them apart.
  std::string Header(std::string name) const {
    auto it = headers.find(Lower(name));
    return it == headers.end() ? std::string() : it->second;
  }
  static std::string Lower(std::string text) {
    // tolower is undefined for negative values, so each character goes through unsigned char
    // first.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
  }
};

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
  bool chunked = false;  // body sent in 16 KiB chunks without a length
  bool drop = false;     // close the connection without a word
};

class LoopbackServer final {
 public:
  using Handler = std::function<void(const RecordedRequest&, Reply&)>;

  LoopbackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The port stays zero, so bind lets the system choose one, and getsockname below writes the
    // choice back into this struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started in the constructor body, when the members declared after acceptor_ are constructed
    // too.
    acceptor_ = std::thread([this] { Accept(); });
  }

  ~LoopbackServer() {
    // Must come first: a handler waiting in HoldUntilReleased would otherwise delay the joins
    // below until its own timeout.
    Release();
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    // Once the acceptor has ended, no further thread can be added to connections_.
    acceptor_.join();
    std::vector<std::thread> connections;
    {
      // The threads are moved out and joined without the lock, because Serve takes the same mutex
      // and could never finish if it were held here.
      std::lock_guard lock(mutex_);
      connections.swap(connections_);
    }
    for (std::thread& t : connections) t.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Serve copies the handler for each request, so a new one applies to later requests while a
  // running one keeps its copy. With no handler set, the default Reply goes out: status 200 and an
  // empty body.
  void AnswerAll(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }

  std::vector<RecordedRequest> Recorded() const {
    std::lock_guard lock(mutex_);
    return recorded_;
  }

  // For slow handlers: blocks until the test releases them (at the latest when the server goes).
  void HoldUntilReleased() {
    // The wait also ends by itself after ten seconds. The flag is never reset, so after one
    // Release later calls return at once.
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, std::chrono::seconds(10), [this] { return releasedFlag_; });
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      releasedFlag_ = true;
    }
    released_.notify_all();
  }

 private:
  void Accept() {
    while (!stopping_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      std::lock_guard lock(mutex_);
      connections_.emplace_back([this, client] { Serve(client); });
    }
  }

  // Returns false when the peer closes, an error occurs or the receive timeout passes before the
  // request is complete; Serve then records nothing and closes the connection.
  static bool ReadRequest(int fd, RecordedRequest& request) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return false;
      data.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string head = data.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const std::size_t space1 = first.find(' ');
    const std::size_t space2 = first.find(' ', space1 + 1);
    request.method = first.substr(0, space1);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
    // 4, "/a?x=1", and the path is "/a".
    request.target = first.substr(space1 + 1, space2 - space1 - 1);
    request.path = request.target.substr(0, request.target.find('?'));
    // On each pass lineEnd is the line break before the next header, hence the steps of 2; npos
    // marks the last line.
    while (lineEnd != std::string::npos) {
      const std::size_t next = head.find("\r\n", lineEnd + 2);
      const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
      lineEnd = next;
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      request.headers[RecordedRequest::Lower(line.substr(0, colon))] = value;
    }
    std::size_t length = 0;
    if (request.HasHeader("content-length")) length = std::stoul(request.Header("content-length"));
    // The last read may have run past the blank line, so those bytes already begin the body.
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < length) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return false;
      request.body.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }

  static void SendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
      // send may take only part of the text, hence the loop. MSG_NOSIGNAL keeps a client that has
      // gone from ending the test process with SIGPIPE.
      const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  void Serve(int fd) {
    // Limits each recv to five seconds, so a silent client cannot block the destructor's join for
    // good.
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    RecordedRequest request;
    if (ReadRequest(fd, request)) {
      Handler handler;
      {
        std::lock_guard lock(mutex_);
        // Recorded before the answer, so a client that has its reply is already in Recorded();
        // dropped requests count too.
        recorded_.push_back(request);
        handler = handler_;
      }
      Reply reply;
      // Runs without the lock, since HoldUntilReleased locks the same mutex.
      if (handler) handler(request, reply);
      if (!reply.drop) {
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Answer\r\nContent-Type: " + reply.contentType +
                           "\r\nConnection: close\r\n";
        if (reply.chunked) {
          SendAll(fd, head + "Transfer-Encoding: chunked\r\n\r\n");
          for (std::size_t at = 0; at < reply.body.size(); at += 16384) {
            const std::string chunk = reply.body.substr(at, 16384);
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
            SendAll(fd, size + chunk + "\r\n");
          }
          SendAll(fd, "0\r\n\r\n");
        } else {
          SendAll(fd, head + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body);
        }
      }
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool releasedFlag_ = false;
  Handler handler_;
  std::vector<RecordedRequest> recorded_;
  std::vector<std::thread> connections_;
};

// Steps the game until `done` holds or the wall-clock limit passes (a broken client must fail
// the test, not hang it). Sleeps a little between frames so worker threads get to run.
inline bool StepUntil(TestGame& game, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so one that comes true in the last step still counts
  // even if the limit has passed meanwhile.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    game.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace support
