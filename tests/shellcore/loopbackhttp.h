// SPDX-License-Identifier: MIT
// An HTTP server on 127.0.0.1 for the update-check tests: answers every request with a fixed
// body, or accepts connections and never answers; counts the requests it sees. Also a port on
// which nothing listens (a refused connection).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  enum class Mode { Answer, NeverAnswer };

  LoopbackHttpServer(Mode mode, std::string body = {}) : m_mode(mode), m_body(std::move(body)) {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listen, 8);
    socklen_t length = sizeof address;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    m_stop = true;
    m_thread.join();
    for (int s : m_held) ::close(s);
    ::close(m_listen);
  }

  // "http://127.0.0.1:<port>/"
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
  int Requests() const { return m_requests; }
  const std::string& LastRequest() const { return m_lastRequest; }  // read after a request is done

  // An address on which nothing listens.
  static std::string RefusingAddress() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  }

 private:
  void Serve() {
    while (!m_stop) {
      pollfd p{m_listen, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int client = ::accept(m_listen, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[4096];
      while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd c{client, POLLIN, 0};
        if (::poll(&c, 1, 2000) <= 0) break;
        const ssize_t n = ::read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      m_lastRequest = request;
      ++m_requests;
      if (m_mode == Mode::NeverAnswer) {
        m_held.push_back(client);
        continue;
      }
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                 std::to_string(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body;
      [[maybe_unused]] const ssize_t written = ::write(client, answer.data(), answer.size());
      ::close(client);
    }
  }

  Mode m_mode;
  std::string m_body;
  int m_listen = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_requests{0};
  std::string m_lastRequest;
  std::vector<int> m_held;
  std::thread m_thread;
};
