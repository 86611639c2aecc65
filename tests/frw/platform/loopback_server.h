#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// A small HTTP server on 127.0.0.1, answering from a table of paths on a thread of its own.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Sent as the Location header when not empty.
        std::string location;
        /// Never answers, and keeps the connection open until the server goes.
        bool stall = false;
    };

    enum class Security {
        Plain,
        /// TLS under a certificate made for the server, signed by itself.
        SelfSigned,
    };

    /// A path that the table lacks is answered 404.
    explicit LoopbackServer(std::map<std::string, Reply> routes,
                            Security security = Security::Plain);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// "http://127.0.0.1:port" followed by the path.
    std::string url(std::string_view path) const;
    int port() const { return port_; }
    /// The paths asked for so far, in order. Over TLS, "handshake refused: " and OpenSSL's reason
    /// for each client that would not go on.
    std::vector<std::string> requests() const;

private:
    struct Tls;

    void serve();
    void answer(int connection);
    void record(std::string request);

    std::map<std::string, Reply> routes_;
    std::unique_ptr<Tls> tls_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::vector<int> stalled_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

/// A port of 127.0.0.1 on which nobody listens, so that a connection to it is refused. It is held,
/// bound, for as long as this object lives, so that no other program can take it meanwhile.
class ClosedPort {
public:
    ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    ~ClosedPort();

    int port() const { return port_; }
    /// "http://127.0.0.1:port" followed by the path.
    std::string url(std::string_view path) const;

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace test
