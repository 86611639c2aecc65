#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "frw/callback/subscription.h"
#include "frw/platform/platform.h"
#include "loopback_server.h"
#include "support/framework_test.h"

namespace {

using Channel = frw::callback::manager;
using frw::platform;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each outcome of a request as "GET tag body" or "ERROR tag code".
struct Outcomes : frw::callback::listener {
    Outcomes() : subscription(*this, {Channel::HttpRequestGET(), Channel::HttpRequestGETError()}) {}

    // Subscribed to two channels, so whatever is not the GET channel is the error one. An empty
    // tag reaches the listener as no string at all, hence the "-".
    void onCallback(Channel* channel) override {
        const std::string tag = channel->strings.empty() ? "-" : channel->strings[0];
        if (channel == Channel::HttpRequestGET())
            heard.push_back(fmt::format("GET {} {}", tag, channel->data));
        else
            heard.push_back(fmt::format("ERROR {} {}", tag, channel->ints[0]));
    }

    std::vector<std::string> heard;
    // Declared after `heard`, so it is made once the list exists and destroyed before it.
    frw::callback::Subscription subscription;
};

class Http : public test::FrameworkTest {
protected:
    /// Steps frames until `done`, or until it is clear that nothing will come.
    template <class Condition>
    bool stepUntil(Condition done) {
        // Only a hang takes this long.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        // Tested before the first step: a condition that already holds costs no frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            // Gives the server's thread time to run between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Subscribes before it sends, so that an outcome delivered too early is caught as well. An
    // empty result means that nothing came.
    std::string fetch(std::string_view tag, const std::string& url) {
        Outcomes outcomes;
        platform::HttpRequestGET(tag, url);
        EXPECT_THAT(outcomes.heard, IsEmpty()) << "an outcome inside the call";
        EXPECT_TRUE(stepUntil([&] { return !outcomes.heard.empty(); })) << url;
        // A few more frames, in which a second outcome for the same request would show.
        step(3);
        EXPECT_EQ(outcomes.heard.size(), 1u) << url;
        return outcomes.heard.empty() ? "" : outcomes.heard.front();
    }
};

TEST_F(Http, EachRequestEndsInOneOutcomeOnALaterFrame) {
    LoopbackServer server({
        {"/track.xml", {.body = "<track laps=\"5\"/>"}},
        {"/elsewhere", {.status = 302, .location = "file:///etc/hostname"}},
        {"/moved", {.status = 302, .location = "/track.xml"}},
    });
    const test::ClosedPort closed;
    struct Case {
        std::string tag;
        std::string url;
        std::string outcome;
    };
    const Case cases[] = {
        {"track", server.url("/track.xml"), "GET track <track laps=\"5\"/>"},
        {"moved", server.url("/moved"), "GET moved <track laps=\"5\"/>"},
        {"lost", server.url("/lost.xml"), "ERROR lost 404"},
        {"", server.url("/lost.xml"), "ERROR - 404"},
        {"refused", closed.url("/track.xml"), "ERROR refused 0"},
        // Only http and https are spoken, also where a server redirects.
        {"ftp", fmt::format("ftp://127.0.0.1:{}/track.xml", server.port()), "ERROR ftp 0"},
        {"file", "file:///etc/hostname", "ERROR file 0"},
        {"redirected", server.url("/elsewhere"), "ERROR redirected 302"},
        {"nonsense", "not a url at all", "ERROR nonsense 0"},
        // A server that does not speak TLS is no https server.
        {"tls", fmt::format("https://127.0.0.1:{}/track.xml", server.port()), "ERROR tls 0"},
    };
    // One request ends before the next begins, which fixes the order in which the server notes
    // them.
    for (const Case& row : cases) EXPECT_EQ(fetch(row.tag, row.url), row.outcome) << row.url;
    // "/moved" leads to a second request for "/track.xml". The ftp and file rows leave no trace
    // here; the last entry is the TLS greeting, which the plain server cannot read as a path.
    EXPECT_THAT(server.requests(), ElementsAre("/track.xml", "/moved", "/track.xml", "/lost.xml",
                                               "/lost.xml", "/elsewhere", testing::_));
    // None of them was a download of the remote-file list, which alone records versions.
    EXPECT_FALSE(engine::readFile(engine::files().getWritablePath() + "downloaded.bin"));
}

TEST_F(Http, AnHttpsServerNeedsACertificateThatIsTrusted) {
    LoopbackServer server({{"/track.xml", {.body = "<track/>"}}},
                          LoopbackServer::Security::SelfSigned);
    EXPECT_EQ(fetch("tls", fmt::format("https://127.0.0.1:{}/track.xml", server.port())),
              "ERROR tls 0");
    // The server writes down the refusal on its own thread, maybe after the client has given up.
    EXPECT_TRUE(stepUntil([&] { return !server.requests().empty(); }));
    // A single entry: the client gave up after one handshake and did not try again without the
    // check.
    EXPECT_THAT(server.requests(), ElementsAre("handshake refused: tlsv1 alert unknown ca"));
}

TEST_F(Http, AnAnswerTooSlowOrTooLongFails) {
    LoopbackServer server({{"/slow", {.stall = true}}, {"/long", {.body = "0123456789"}}});
    struct Case {
        engine::HttpRequest request;
        int code;
    };
    const Case cases[] = {
        {{.url = server.url("/slow"), .timeout = std::chrono::milliseconds(300)}, 0},
        {{.url = server.url("/long"), .largestBody = 9}, 200},
    };
    for (const Case& row : cases) {
        std::optional<engine::HttpResponse> response;
        const auto start = std::chrono::steady_clock::now();
        engine::httpClient().send(row.request,
                                  [&](const engine::HttpResponse& answer) { response = answer; });
        ASSERT_TRUE(stepUntil([&] { return response.has_value(); })) << row.request.url;
        // Well before the client's own deadline, half a minute.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
        EXPECT_FALSE(response->succeeded) << row.request.url;
        EXPECT_EQ(response->code, row.code) << row.request.url;
    }
}

}  // namespace
