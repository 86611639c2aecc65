/*
 * Checks the test server itself with a bare socket client, so that a fault in it is not taken for
 * one in the HTTP client. One test splits a request in two with a pause between the parts; the
 * other connects to a port that is held but not listening.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

#include "loopback_server.h"

namespace {

using test::LoopbackServer;

/// A client of its own, that sends a request in parts.
class Client {
public:
    explicit Client(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A refusal is kept as a flag, since one of the tests expects it.
        connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() { close(socket_); }

    bool connected() const { return connected_; }
    void send(std::string_view bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Everything until the server closes the connection.
    std::string answer() {
        std::string read;
        std::array<char, 1024> buffer{};
        // recv() gives 0 once the server has closed the connection and a negative number on an
        // error; both end the loop. It blocks until then.
        for (ssize_t count; (count = recv(socket_, buffer.data(), buffer.size(), 0)) > 0;)
            read.append(buffer.data(), size_t(count));
        return read;
    }

private:
    int socket_;
    bool connected_ = false;
};

TEST(LoopbackServer, AnswersAClientHoweverLongItTakesToAsk) {
    LoopbackServer server({{"/track.xml", {.body = "<track/>"}}});
    Client client(server.port());
    ASSERT_TRUE(client.connected());
    client.send("GET /track.xml HTTP/1.1\r\n");
    // As a client on a busy machine may, it pauses in the middle of its request.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    client.send("Host: 127.0.0.1\r\n\r\n");
    // Also shows that the pause did not cut the request short: half a head would have been no
    // reason to reply.
    EXPECT_THAT(client.answer(), testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(server.requests(), testing::ElementsAre("/track.xml"));
}

TEST(LoopbackServer, AClosedPortRefusesForAsLongAsItIsHeld) {
    const test::ClosedPort closed;
    EXPECT_FALSE(Client(closed.port()).connected());
}

}  // namespace
