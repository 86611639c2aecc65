/*
 * Runs a one-thread HTTP server for tests, and holds a port that refuses connections. The
 * constructor binds, listens and starts the thread, which then takes connections one at a time: it
 * reads the head, notes the path, looks it up in the table and writes the reply. With TLS it goes
 * no further than the handshake and notes how that ended. A pipe wakes the thread when the server
 * is destroyed, also in the middle of reading a head. The list of requests is shared with the
 * test's thread and kept under a mutex.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace test {
namespace {

// Port 0 lets the system pick a free port, which portOf() then reads back, so tests running side
// by side do not collide. The caller owns the descriptor.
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

std::string url(int port, std::string_view path) {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

/// Whether `bytes` could be part of a request's head, which is text.
bool text(std::string_view bytes) {
    // A TLS greeting begins with byte 22, a control character outside this set, so it is turned
    // away at the first read.
    return std::ranges::all_of(bytes, [](char c) {
        return c == '\r' || c == '\n' || c == '\t' || (c >= ' ' && c <= '~');
    });
}

/// The request's head, up to its empty line, however long the client takes. Empty when the client
/// closes the connection first, sends what is no HTTP (as a TLS greeting), or `stop` is readable,
/// as when the server goes.
std::string readHead(int connection, int stop) {
    // Far more than any client of the tests sends.
    constexpr size_t kLongestHead = 64 * 1024;
    std::string head;
    std::array<char, 1024> buffer{};
    // Searches all that has come so far, as the empty line may be split between two reads.
    while (head.find("\r\n\r\n") == std::string::npos) {
        std::array<pollfd, 2> waiting{
            {{.fd = connection, .events = POLLIN}, {.fd = stop, .events = POLLIN}}};
        // Waits without a time limit; the stop pipe is what ends the wait when a client stays
        // silent.
        if (poll(waiting.data(), waiting.size(), -1) <= 0 || waiting[1].revents) return {};
        const ssize_t count = read(connection, buffer.data(), buffer.size());
        if (count <= 0 || !text({buffer.data(), size_t(count)})) return {};
        head.append(buffer.data(), size_t(count));
        if (head.size() > kLongestHead) return {};
    }
    return head;
}

// send() may take a part of the bytes, so the rest is offered again. MSG_NOSIGNAL turns a client
// that has gone into a failed call instead of a SIGPIPE, which would end the test program.
void writeAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return;
        bytes.remove_prefix(size_t(count));
    }
}

// The freeing function is part of the type, so the pointer needs no deleter passed to it.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace

/// A key and a certificate for 127.0.0.1, signed with that key.
struct LoopbackServer::Tls {
    Tls() {
        // Versions count from zero: 2 means X.509 v3, the version that has extensions.
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        // Valid from a minute ago until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed together
        // with the key below.
        X509_set_issuer_name(certificate.get(), name);
        const Owned<X509_EXTENSION, X509_EXTENSION_free> address(X509V3_EXT_conf_nid(
            nullptr, nullptr, NID_subject_alt_name, const_cast<char*>("IP:127.0.0.1")));
        X509_add_ext(certificate.get(), address.get(), -1);
        // Signed after all fields are set, since the signature covers them. X509_sign returns the
        // signature's size, or 0 when it fails.
        if (!X509_sign(certificate.get(), key.get(), EVP_sha256()) ||
            SSL_CTX_use_certificate(context.get(), certificate.get()) != 1 ||
            SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1)
            throw std::runtime_error("cannot make a certificate");
    }

    Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    Owned<X509, X509_free> certificate{X509_new()};
    Owned<SSL_CTX, SSL_CTX_free> context{SSL_CTX_new(TLS_server_method())};
};

LoopbackServer::LoopbackServer(std::map<std::string, Reply> routes, Security security)
    : routes_(std::move(routes)),
      tls_(security == Security::SelfSigned ? std::make_unique<Tls>() : nullptr),
      listener_(boundSocket()),
      port_(portOf(listener_)) {
    if (listen(listener_, 16) != 0 || pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot listen on loopback");
    // Started last: the thread uses the listener, the pipe and the table at once.
    thread_ = std::thread(&LoopbackServer::serve, this);
}

// Wake, join, then close: the thread polls these descriptors until it ends. The byte is never
// read, so the pipe stays readable both for readHead() and for serve() after it. Once the thread
// has been joined, `stalled_` can be read without a lock.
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
    return test::url(port_, path);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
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

void LoopbackServer::record(std::string request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

// Owns the connection: closes it, or leaves it to the destructor in `stalled_`.
void LoopbackServer::answer(int connection) {
    if (tls_) {
        // Enough to see whether a client takes the certificate; none should.
        const Owned<SSL, SSL_free> secured(SSL_new(tls_->context.get()));
        SSL_set_fd(secured.get(), connection);
        if (SSL_accept(secured.get()) == 1) {
            record("handshake accepted");
        } else {
            const char* why = ERR_reason_error_string(ERR_peek_last_error());
            record(fmt::format("handshake refused: {}", why ? why : "unknown"));
        }
        // OpenSSL keeps its errors in a queue per thread, and this thread serves the next client
        // too, whose reason must not be an old one.
        ERR_clear_error();
        close(connection);
        return;
    }
    const std::string head = readHead(connection, wake_[0]);
    // "GET /path HTTP/1.1"
    const size_t start = head.find(' ') + 1;
    const std::string path = head.substr(start, head.find(' ', start) - start);
    // Noted before the reply is written, so a client that has its answer finds its request in the
    // list.
    record(path);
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

// Bound and never listening: the system refuses every connection to the port.
ClosedPort::ClosedPort() : socket_(boundSocket()), port_(portOf(socket_)) {}

ClosedPort::~ClosedPort() {
    close(socket_);
}

std::string ClosedPort::url(std::string_view path) const {
    return test::url(port_, path);
}

}  // namespace test
