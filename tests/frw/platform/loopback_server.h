#pragma once

#include <map>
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

    /// A path that the table lacks is answered 404.
    explicit LoopbackServer(std::map<std::string, Reply> routes);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// "http://127.0.0.1:port" followed by the path.
    std::string url(std::string_view path) const;
    int port() const { return port_; }
    /// The paths asked for so far, in order.
    std::vector<std::string> requests() const;

    /// A port on which nobody listens, so that a connection to it is refused.
    static int closedPort();

private:
    void serve();
    void answer(int connection);

    std::map<std::string, Reply> routes_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::vector<int> stalled_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace test
