#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer answer is cut off, and the request fails.
    size_t largestBody = size_t(64) << 20;
};

struct HttpResponse {
    /// The whole answer arrived, with a status from 200 to 299.
    bool succeeded = false;
    /// The HTTP status, or 0 when no server answered.
    int code = 0;
    std::string body;
};

/// Speaks http and https only, and verifies certificates.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// Returns at once. The completion is called from a later step of the engine.
    void send(const HttpRequest& request, Completion completion);
    void poll();

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;  // made for the first request
};

HttpClient& httpClient();

}  // namespace engine
