/*
 * Runs HTTP requests side by side through one curl multi handle, without a thread of its own.
 * `send` only sets up a transfer and joins it to the handle. `poll` moves the data of the
 * transfers under way and passes the response of each finished one to its completion, so it has to
 * be called again and again, and completions run inside it.
 */
#include "engine/io/http_client.h"

#include <curl/curl.h>

#include <map>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

/// One request under way. It belongs to `multi` for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, HttpClient::Completion completion)
        : multi_(multi), completion_(std::move(completion)), largestBody_(request.largestBody) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (request.body) {
            // The size goes first: curl copies that many bytes at the next option, and would
            // otherwise stop at the first zero byte.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body->data());
        }
        curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    CURL* handle() const { return easy_; }

    void complete(CURLcode result) {
        long code = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
        response_.code = static_cast<int>(code);
        // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and does not.
        response_.succeeded = result == CURLE_OK && code / 100 == 2;
        if (completion_) completion_(response_);
    }

private:
    /// Taking less than was given has the transfer fail.
    static size_t receive(char* data, size_t size, size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->response_.body;
        const size_t length = size * count;
        // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, a block of 10 fits and one of 11 ends the transfer.
        if (length > static_cast<Transfer*>(transfer)->largestBody_ - body.size()) return 0;
        body.append(data, length);
        return length;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    HttpClient::Completion completion_;
    HttpResponse response_;
    size_t largestBody_;
};

}  // namespace

struct HttpClient::Transfers {
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Transfers() {
        // Each transfer takes itself off the multi handle, so they must go before it is cleaned
        // up. Their completions are not called.
        running.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request, Completion completion) {
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    auto transfer = std::make_unique<Transfer>(transfers_->multi, request, std::move(completion));
    transfers_->running.emplace(transfer->handle(), std::move(transfer));
}

void HttpClient::poll() {
    if (!transfers_ || transfers_->running.empty()) return;
    int count = 0;
    curl_multi_perform(transfers_->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers_->multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Taken out of the map first, so a completion may call `send`, which adds to the map. The
        // transfer is destroyed at the end of this pass, after the last use of `message`, which
        // does not outlive the handle's removal.
        const auto finished = transfers_->running.extract(message->easy_handle);
        finished.mapped()->complete(message->data.result);
    }
}

}  // namespace engine
