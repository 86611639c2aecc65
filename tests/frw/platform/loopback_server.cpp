#include "loopback_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace test {
namespace {

constexpr int kReadTimeoutMs = 500;

int boundSocket() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a loopback socket");
    return socket;
}

int portOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

std::string reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        default: return "Status";
    }
}

/// The request's head, up to its empty line; empty when it does not come in time.
std::string readHead(int connection) {
    std::string head;
    std::array<char, 1024> buffer{};
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd waiting{.fd = connection, .events = POLLIN};
        if (poll(&waiting, 1, kReadTimeoutMs) <= 0) return {};
        const ssize_t count = read(connection, buffer.data(), buffer.size());
        if (count <= 0) return {};
        head.append(buffer.data(), size_t(count));
    }
    return head;
}

void writeAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return;
        bytes.remove_prefix(size_t(count));
    }
}

}  // namespace

LoopbackServer::LoopbackServer(std::map<std::string, Reply> routes)
    : routes_(std::move(routes)), listener_(boundSocket()), port_(portOf(listener_)) {
    if (listen(listener_, 16) != 0 || pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot listen on loopback");
    thread_ = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer() {
    const char stop = 0;
    [[maybe_unused]] const ssize_t written = write(wake_[1], &stop, 1);
    thread_.join();
    for (const int connection : stalled_) close(connection);
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
}

std::string LoopbackServer::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

int LoopbackServer::closedPort() {
    const int socket = boundSocket();
    const int port = portOf(socket);
    close(socket);
    return port;
}

void LoopbackServer::serve() {
    for (;;) {
        std::array<pollfd, 2> waiting{
            {{.fd = listener_, .events = POLLIN}, {.fd = wake_[0], .events = POLLIN}}};
        if (poll(waiting.data(), waiting.size(), -1) < 0 || waiting[1].revents) return;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) answer(connection);
    }
}

void LoopbackServer::answer(int connection) {
    const std::string head = readHead(connection);
    // "GET /path HTTP/1.1"
    const size_t start = head.find(' ') + 1;
    const std::string path = head.substr(start, head.find(' ', start) - start);
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(path);
    }
    const auto route = routes_.find(path);
    const Reply reply = route != routes_.end() ? route->second : Reply{.status = 404};
    if (reply.stall) {
        stalled_.push_back(connection);
        return;
    }
    std::string response =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n", reply.status,
                    reason(reply.status), reply.body.size());
    if (!reply.location.empty()) response += fmt::format("Location: {}\r\n", reply.location);
    writeAll(connection, response + "\r\n" + reply.body);
    close(connection);
}

}  // namespace test
